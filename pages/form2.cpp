// Task 1: the highest temperature over the Sundays of March.
#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

const QString kStatement = QStringLiteral(
    "Дан целочисленный массив из 31 элемента, в котором записана средняя температура "
    "в городе N за каждый день марта. Составьте программу, выводящую на экран самую высокую "
    "температуру по всем воскресеньям. Известно, что 1 марта — пятница, а температура "
    "опускалась ниже -30 градусов.");

const QString kListing = QStringLiteral(
    "'\"Здесь описываются переменные\"\r\n"
    "Dim a(1 To 100) As Integer\r\n"
    "Dim n, max, i As Integer\r\n"
    "'\"Здесь вводятся данные\"\r\n"
    "n = InputBox(\"Введите размер массива\", \"\", n)\r\n"
    "For i = 1 To n\r\n"
    "a(i) = InputBox(\"\", \"\", z)\r\n"
    "Print a(i);\r\n"
    "Next i\r\n"
    "Print\r\n"
    "'\"Step задает длину шага\"\r\n"
    "'\"Третий элемент массива объявляется максимумом, \r\n"
    "а затем элементы сравниваются с максимумом \r\n"
    "через каждые 7 шагов\"\r\n"
    "max = a(3)\r\n"
    "For i = 3 To n Step 7\r\n"
    "If a(i) >= max Then max = a(i)\r\n"
    "Next i\r\n"
    "'\"Здесь выводится ответ\"\r\n"
    "Print \"otwet\"; max\r\n");

class Form2 final : public TaskPage {
public:
    Form2() : TaskPage(2, kStatement, kListing) {}

private:
    // Command2_Click
    void solve() override
    {
        Variant z;
        Input(n, "Введите размер массива", "", n);
        // The array is read in full before the search, with day i of the month at index i.
        For(i, 1, n, [&] {
            Input(a(i), "", "", z);
            Print(a(i), semi);
        });
        Print();
        // March 1 is a Friday, so the first Sunday is day 3. Starting from a real element instead
        // of 0 matters when the Sundays are all below zero: -12, -5, -8 must give -5.
        max = a[3];
        // A step of 7 stays on Sundays: with n = 31 the loop visits 3, 10, 17, 24 and 31. The
        // first pass compares a(3) with itself and changes nothing.
        For(i, 3, n, 7, [&] {
            if (a(i) >= max)
                max = a(i);
        });
        Print("otwet", semi, max);
    }

    FixedArray<Integer> a;
    // Variants, because As Integer in the listing's Dim covers just its last name, i.
    Variant n, max;
    Integer i;
};

}  // namespace

rt::Page* createForm2()
{
    return new Form2;
}

}  // namespace pages
