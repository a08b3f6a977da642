// Task 12: the position of the element nearest to a given number.
#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

const QString kStatement = QStringLiteral(
    "Дана последовательность целых чисел. Составьте программу, которая находит "
    "порядковый номер элемента последовательности, ближайшего к заданному числу.");

const QString kListing = QStringLiteral(
    "'\"Описываются переменные\"\r\n"
    "Dim a(1 To 100) As Integer\r\n"
    "Dim n, b As Integer\r\n"
    "Private Sub Command1_Click()\r\n"
    "'\"Вводятся данные\"\r\n"
    "n = InputBox(\"Введите размер массива\", \"\", n)\r\n"
    "For i = 1 To n\r\n"
    "a(i) = InputBox(\"\", \"\", z)\r\n"
    "Print a(i);\r\n"
    "Next i\r\n"
    "Print\r\n"
    "b = InputBox(\"\", \"\", b)\r\n"
    "Print b\r\n"
    "'\"Функция Abs - это модуль числа\"\r\n"
    "'\"Задается модуль разности первого числа массива \r\n"
    "и заданного числа\"\r\n"
    "k = 0: Min = Abs(a(1) - b)\r\n"
    "'\"Ищется наименьшая разность\"\r\n"
    "For i = 2 To 10\r\n"
    "If Abs(a(i) - b) < Min Then Min = Abs(a(i) - b): k = i\r\n"
    "Next i\r\n"
    "'\"Выводится ответ\"\r\n"
    "Print \"           otvet\"; k\r\n"
    "\r\n"
    "End Sub\r\n");

class Form13 final : public TaskPage {
public:
    Form13() : TaskPage(13, kStatement, kListing) {}

private:
    // Command1_Click
    void solve() override
    {
        // The listing uses these names without declaring them, which in Basic makes them Variants
        // local to the Sub, new on every click.
        Variant z, i, k, Min;
        Input(n, "Введите размер массива", "", n);
        For(i, 1, n, [&] {
            Input(a(i), "", "", z);
            Print(a(i), semi);
        });
        Print();
        Input(b, "", "", b);
        // With no trailing semi, this ends the line, so the answer appears below the given number.
        Print(b);
        k = 0;
        Min = Abs(a[1] - b);
        // The listing scans the first ten positions, whatever the size.
        For(i, 2, 10, [&] {
            // The test is strict, so of two equally near elements the earlier one is kept. With b
            // = 5 and elements 9, 4, 6, Min starts at 4, drops to 1 at position 2, and position 3,
            // also 1 away, leaves k at 2.
            if (Abs(a(i) - b) < Min) {
                // Min and k change together, so k names the position that Min was taken from.
                Min = Abs(a(i) - b);
                k = i;
            }
        });
        Print("           otvet", semi, k);
    }

    FixedArray<Integer> a;
    // In the listing's Dim, As Integer applies to b alone, which leaves n a Variant.
    Variant n;
    Integer b;
};

}  // namespace

rt::Page* createForm13()
{
    return new Form13;
}

}  // namespace pages
