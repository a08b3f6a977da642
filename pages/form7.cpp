// Task 6: the numbers of the boxes that hold 40 to 50 apples.
#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

const QString kStatement = QStringLiteral(
    "Дан целочисленный массив из n элементов. Элементы массива могут принимать значения "
    "от 30 до 50 и обозначают количество яблок в одном ящике. Составьте программу, которая "
    "находит номера ящиков, в которых больше 40 яблок.");

const QString kListing = QStringLiteral(
    "'\"Здесь описываются переменные\"\r\n"
    "Dim a(1 To 100) As Integer\r\n"
    "Dim i, n As Integer\r\n"
    "Private Sub Command1_Click()\r\n"
    "'\"Здесь вводятся данные\"\r\n"
    "n = InputBox(\"Введите размер массива\", \"\", n)\r\n"
    "For i = 1 To n\r\n"
    "a(i) = InputBox(\"\", \"\", z)\r\n"
    "Print a(i);\r\n"
    "Next i\r\n"
    "Print\r\n"
    "'\"Значение массива, большее или равное 40 и меньшее или равное 50, является ответом\"\r\n"
    "For i = 1 To n\r\n"
    "Print \"          \"\r\n"
    "If a(i) >= 40 And a(i) <= 50 Then Print i\r\n"
    "Next i\r\n"
    "Print i\r\n"
    "End Sub\r\n");

class Form7 final : public TaskPage {
public:
    // Page numbers run one ahead of task numbers, so task 6 is page 7.
    Form7() : TaskPage(7, kStatement, kListing) {}

private:
    // Command1_Click
    void solve() override
    {
        Variant z;
        Input(n, "Введите размер массива", "", n);
        For(i, 1, n, [&] {
            Input(a(i), "", "", z);
            Print(a(i), semi);
        });
        Print();
        For(i, 1, n, [&] {
            // This line of spaces is printed on every pass, before the test, so boxes that do not
            // match leave a line in the output too.
            Print("          ");
            // Both ends count. For 35, 40, 50 the loop prints 2 and 3, the places of the elements
            // and not their values.
            if (And(a(i) >= 40, a(i) <= 50))
                Print(i);
        });
        // The counter as the loop left it: one past the size, or 1.
        Print(i);
    }

    FixedArray<Integer> a;
    // The counter is a page variable, not a local of the loop, which lets the last Print read it
    // after the loop has ended. By the listing's Dim it is a Variant and n an Integer.
    Variant i;
    Integer n;
};

}  // namespace

rt::Page* createForm7()
{
    return new Form7;
}

}  // namespace pages
