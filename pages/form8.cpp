// Task 7: the sum of the squares of the elements at even places.
#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

const QString kStatement = QStringLiteral(
    "Дана последовательность из n действительных чисел. Составьте программу, вычисляющую "
    "сумму квадратов тех чисел последовательности, которые стоят на четных местах.");

const QString kListing = QStringLiteral(
    "'\"Здесь описываются переменные\"\r\n"
    "Dim a(1 To 100) As Integer\r\n"
    "Dim i, n, s As Integer\r\n"
    "Private Sub Command1_Click()\r\n"
    "'\"Здесь вводятся данные\"\r\n"
    "n = InputBox(\"Введите размер массива\", \"\", n)\r\n"
    "For i = 1 To n\r\n"
    "a(i) = InputBox(\"\", \"\", z)\r\n"
    "Print a(i);\r\n"
    "Next i\r\n"
    "Print\r\n"
    "'\"Берем шаг 2 и возводим в квадрат каждый второй элемент\"\r\n"
    "s = 0\r\n"
    "For i = 2 To n Step 2\r\n"
    "s = a(i) ^ 2 + s\r\n"
    "Next i\r\n"
    "'\"Здесь выводится ответ\"\r\n"
    "Print \"  \"\r\n"
    "Print \" otvet \"; s\r\n"
    "End Sub\r\n");

class Form8 final : public TaskPage {
public:
    Form8() : TaskPage(8, kStatement, kListing) {}

private:
    // Command1_Click
    void solve() override
    {
        // z stays unassigned and is just the default of the element prompts.
        Variant z;
        Input(n, "Введите размер массива", "", n);
        For(i, 1, n, [&] {
            Input(a(i), "", "", z);
            Print(a(i), semi);
        });
        Print();
        // s is a page variable, so without this reset a second run would add its squares to the
        // first run's sum.
        s = 0;
        // The power is a double; storing the sum back into s checks its range.
        For(i, 2, n, 2, [&] { s = CInt(Pow(CDbl(a(i)), 2) + CDbl(s)); });
        Print("  ");
        // For 1, 2, 3, 4, 5 the places 2 and 4 count, which prints 4 + 16 = 20. A size below 2
        // skips the summing loop and prints 0.
        Print(" otvet ", semi, s);
    }

    FixedArray<Integer> a;
    Variant i, n;
    // A Basic Integer ends at 32767: a single square of 181 (32761) still fits, one of 182 (33124)
    // does not.
    Integer s;
};

}  // namespace

rt::Page* createForm8()
{
    return new Form8;
}

}  // namespace pages
