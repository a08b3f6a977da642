// Task 9: the largest article size the site takes, from 1500 to 1800.
#include "articlepage.h"
#include "forms.h"

namespace pages {

namespace {

const QString kStatement = QStringLiteral(
    "Дан целочисленный массив из n элементов, в котором записаны размеры статей "
    "в символах, каждая размером от 1500 до 2000 символов. Сайт принимает статьи "
    "размером не более 1800 символов. Составьте программу, выводящую на экран "
    "наибольший размер статьи, которую можно разместить на сайте.");

// This text is not executed: ArticlePage::solve does the work, so a change to either has to be
// carried over to the other.
const QString kListing = QStringLiteral(
    "'\"Описываем переменные\"\r\n"
    "Dim a(1 To 100) As Integer\r\n"
    "Dim max, n As Integer\r\n"
    "\r\n"
    "Private Sub Command1_Click()\r\n"
    "\r\n"
    "'\"вводим данные\"\r\n"
    "n = InputBox(\"Введите размер массива\", \"\", n)\r\n"
    "For i = 1 To n\r\n"
    "a(i) = InputBox(\"\", \"\", z)\r\n"
    "Print a(i);\r\n"
    "Next i\r\n"
    "Print\r\n"
    "'\"Находим максимальное\"\r\n"
    "max = a(1)\r\n"
    "For i = 2 To n\r\n"
    "If a(i) > max And a(i) >= 1500 And a(i) <= 1800 Then max = a(i)\r\n"
    "Next i\r\n"
    "'\"Выводим ответ\"\r\n"
    "Print \"       otwet\"; max\r\n"
    "\r\n"
    "End Sub\r\n");

}  // namespace

rt::Page* createForm10()
{
    // 1500 becomes the lower bound of the scan. With sizes 1600, 1900 and 1750 the maximum starts
    // at 1600, 1900 fails the upper bound of 1800, and 1750 replaces 1600 as the answer.
    return new ArticlePage(10, kStatement, kListing, 1500);
}

}  // namespace pages
