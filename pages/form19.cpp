// Task 18: the cosine of every element from 0 up, the sine of every
// negative one.
#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

const QString kStatement = QStringLiteral(
    "Составьте программу, которая из целочисленного массива a, состоящего из n элементов, "
    "формирует массив в по правилу: в(j) равен синусу a(i), если a(i) отрицательно, "
    "и косинусу a(i), если a(i) положительно.");

const QString kListing = QStringLiteral(
    "'\"Здесь описываются переменные\"\r\n"
    "Dim a(1 To 100) As Integer, b(1 To 100) As Single\r\n"
    "Dim n, i, j As Integer\r\n"
    "Private Sub Command1_Click()\r\n"
    "'\"Здесь вводятся данные\"\r\n"
    "n = InputBox(\"Введите размер массива\", \"\", n)\r\n"
    "For i = 1 To n\r\n"
    "a(i) = InputBox(\"\", \"\", z)\r\n"
    "Print a(i);\r\n"
    "Next i\r\n"
    "Print\r\n"
    "Print \"  \"\r\n"
    "Print \"otvet\"\r\n"
    "'\"Находятся отрицательные и положительные элементы, \r\n"
    "а затем применяется условие\"\r\n"
    "For i = 1 To n\r\n"
    "If a(i) >= 0 Then b(i) = Cos(a(i)) Else b(i) = Sin(a(i))\r\n"
    "'\"Здесь выводится ответ\"\r\n"
    "Print b(i)\r\n"
    "Next i\r\n"
    "End Sub\r\n");

class Form19 final : public TaskPage {
public:
    Form19() : TaskPage(19, kStatement, kListing) {}

private:
    // Command1_Click
    void solve() override
    {
        Variant z;
        Input(n, "Введите размер массива", "", n);
        For(i, 1, n, [&] {
            // z is never assigned in this method; it serves as the default of the element prompts,
            // while the answer goes into a(i).
            Input(a(i), "", "", z);
            Print(a(i), semi);
        });
        // The echo above ends with semi, which holds the line open. This call closes it, so the
        // results start on a line of their own.
        Print();
        Print("  ");
        Print("otvet");
        // The split is at 0, with 0 itself on the cosine side. The arguments are radians: elements
        // 0 and -1 give 1 and about -0.84.
        For(i, 1, n, [&] {
            // Computed in double precision, stored once as a single.
            if (a(i) >= 0)
                b(i) = CSng(Cos(CDbl(a(i))));
            else
                b(i) = CSng(Sin(CDbl(a(i))));
            // Printed from the array, so the output shows the value after rounding to single
            // precision, not the double result.
            Print(b(i));
        });
    }

    FixedArray<Integer> a;
    // Results sit at the index of their source element, b(i) from a(i), and stay apart from the
    // whole numbers in a, which could not hold a fraction.
    FixedArray<float> b;
    Variant n, i;
    Integer j;  // declared by the listing, used nowhere
};

}  // namespace

rt::Page* createForm19()
{
    return new Form19;
}

}  // namespace pages
