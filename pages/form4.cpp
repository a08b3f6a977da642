// Task 3: the cells a bishop reaches in one move.
#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

const QString kStatement = QStringLiteral(
    "На пустой шахматной доске в одной из клеток стоит слон. "
    "Составьте программу, которая выводит список клеток, на которые слон может пойти за один ход. "
    "Входные данные: два целых числа от 1 до 8, координаты клетки, на которой стоит слон. "
    "Выходные данные: список пар целых чисел, координаты клеток, на которые слон может пойти.");

// In Basic, And binds tighter than Or; the condition in solve() spells that grouping out with
// nested calls.
const QString kListing = QStringLiteral(
    "'\"Здесь описываются переменные\"\r\n"
    "Dim a(1 To 100) As Integer\r\n"
    "Dim n, f, x, y, i As Integer\r\n"
    "Private Sub Command2_Click()\r\n"
    "   Print \"x\"; \"       \"; \"y\"\r\n"
    "'\"Здесь вводятся данные\"\r\n"
    "For i = 1 To 2\r\n"
    "  a(i) = InputBox(\"\", \"\", z)\r\n"
    "   Next i\r\n"
    "   For x = 1 To 8\r\n"
    "   For y = 1 To 8\r\n"
    "'\"Первый элемент массива принимается за n, а второй - за f\"\r\n"
    "n = a(1)\r\n"
    "f = a(2)\r\n"
    "'\"Разность или сумма координат клетки, на которой стоит слон, равна разности или сумме "
    "координат клеток, на которые он может пойти за один ход\r\n"
    "If n - f = (x - y) Or n + f = (x + y) And n <> x Then Print x; \"   \"; y\r\n"
    "Next y\r\n"
    "Next x\r\n"
    "End Sub\r\n");

class Form4 final : public TaskPage {
public:
    Form4() : TaskPage(4, kStatement, kListing) {}

private:
    // Command2_Click
    void solve() override
    {
        Variant z;
        Print("x", semi, "       ", semi, "y");
        // Two prompts and no size question: a(1) takes the bishop's x and a(2) its y.
        For(i, 1, 2, [&] {
            Input(a(i), "", "", z);
        });
        // x is the outer loop, so the cells come out ordered by x and then by y.
        For(x, 1, 8, [&] {
            For(y, 1, 8, [&] {
                // These copies give the same values on all 64 passes, since the array does not
                // change during the scan.
                n = a[1];
                f = a[2];
                // Cells on one diagonal share x - y, those on the other share x + y. For a bishop
                // at 3, 5 the cell 1, 3 matches by difference (-2) and 4, 4 by sum (8). The n != x
                // test belongs to the sum half alone.
                if (Or(n - f == (x - y), And(n + f == (x + y), n != x)))
                    Print(x, semi, "   ", semi, y);
            });
        });
    }

    FixedArray<Integer> a;
    Variant n, f, x, y;
    Integer i;
};

}  // namespace

rt::Page* createForm4()
{
    return new Form4;
}

}  // namespace pages
