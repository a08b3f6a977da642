// Task 4: the cells a knight reaches in one move.
#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

const QString kStatement = QStringLiteral(
    "Шахматный конь стоит на одной из клеток пустой шахматной доски. "
    "Составьте программу, которая выводит список клеток, на которые конь может пойти за один ход. "
    "Входные данные - два целых числа от 1 до 8, координаты клетки, на которой стоит конь. "
    "Выходные данные - список пар целых чисел, координаты клеток, на которые может пойти конь.");

const QString kListing = QStringLiteral(
    "'\"Здесь описываются переменные\"\r\n"
    "Dim a(1 To 100) As Integer\r\n"
    "Dim i, aa1, aa2, n, f, x, y As Integer\r\n"
    "Private Sub Command2_Click()\r\n"
    "Print \"x\"; \"      \"; \"y\"\r\n"
    "'\"Здесь вводятся данные\"\r\n"
    "For i = 1 To 2\r\n"
    "  a(i) = InputBox(\"\", \"\", z)\r\n"
    "   Next i\r\n"
    "   For x = 1 To 8\r\n"
    "   For y = 1 To 8\r\n"
    "'\"Первый элемент массива запоминается как n, второй - как f\"\r\n"
    "n = a(1)\r\n"
    "f = a(2)\r\n"
    "'\"Разности координат клетки коня и клетки, куда он может пойти, должны быть 1 и 2\"\r\n"
    "aa1 = Abs(x - n)\r\n"
    "aa2 = Abs(y - f)\r\n"
    "If aa1 = 1 And aa2 = 2 Or aa1 = 2 And aa2 = 1 Then Print x; \"    \"; y\r\n"
    "Next y\r\n"
    "Next x\r\n"
    "End Sub\r\n");

class Form5 final : public TaskPage {
public:
    Form5() : TaskPage(5, kStatement, kListing) {}

private:
    // Command2_Click
    void solve() override
    {
        // Just the element prompts use z, as their default; the two coordinates are stored in a.
        Variant z;
        Print("x", semi, "      ", semi, "y");
        For(i, 1, 2, [&] {
            Input(a(i), "", "", z);
        });
        // The scan tests the 64 board cells instead of generating the eight jumps, so a jump that
        // would leave the board never turns up and needs no bounds check.
        For(x, 1, 8, [&] {
            For(y, 1, 8, [&] {
                n = a[1];
                f = a[2];
                // Abs drops the direction of the jump, which lets one test cover its four mirror
                // images.
                aa1 = Abs(x - n);
                aa2 = Abs(y - f);
                // One distance must be 1 and the other 2. For a knight at 1, 1 the cell 2, 3 gives
                // 1 and 2, the cell 3, 2 gives 2 and 1. The knight's own cell gives 0 and 0 and is
                // left out.
                if (Or(And(aa1 == 1, aa2 == 2), And(aa1 == 2, aa2 == 1)))
                    Print(x, semi, "    ", semi, y);
            });
        });
    }

    FixedArray<Integer> a;
    // The listing's Dim types just its last name, so y is the one Integer.
    Variant i, aa1, aa2, n, f, x;
    Integer y;
};

}  // namespace

rt::Page* createForm5()
{
    return new Form5;
}

}  // namespace pages
