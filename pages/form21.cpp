// Task 20: the count of coinciding elements, as the listing compares them:
// each element with itself, so every element read is counted.
#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

const QString kStatement = QStringLiteral(
    "Дан целочисленный массив из n элементов. Составьте программу, которая выводит "
    "на экран количество совпадающих элементов массива.");

const QString kListing = QStringLiteral(
    "'\"Здесь описываются переменные\"\r\n"
    "Dim a(1 To 100) As Integer\r\n"
    "Dim k, i As Integer\r\n"
    "Private Sub Command1_Click()\r\n"
    "'\"Здесь вводятся данные\"\r\n"
    "n = InputBox(\"Введите размер массива\", \"\", n)\r\n"
    "For i = 1 To n\r\n"
    "a(i) = InputBox(\"\", \"\", z)\r\n"
    "Print a(i);\r\n"
    "Next i\r\n"
    "Print\r\n"
    "'\"Сравниваются все элементы\"\r\n"
    "k = 0\r\n"
    "For i = 1 To n\r\n"
    "If a(i) = a(i) Then k = k + 1\r\n"
    "Next i\r\n"
    "'\"Здесь выводится ответ\"\r\n"
    "Print \"       otvet\"; k\r\n"
    "End Sub\r\n");

class Form21 final : public TaskPage {
public:
    Form21() : TaskPage(21, kStatement, kListing) {}

private:
    // Command1_Click
    void solve() override
    {
        // n is no page variable, so every run's size prompt starts empty.
        Variant n, z;
        Input(n, "Введите размер массива", "", n);
        For(i, 1, n, [&] {
            Input(a(i), "", "", z);
            Print(a(i), semi);
        });
        Print();
        k = 0;
        For(i, 1, n, [&] {
            if (a(i) == a(i))
                k = k + 1;
        });
        Print("       otvet", semi, k);
    }

    FixedArray<Integer> a;
    Variant k;
    Integer i;
};

}  // namespace

rt::Page* createForm21()
{
    return new Form21;
}

}  // namespace pages
