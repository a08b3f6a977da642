// Task 19: the square root of every positive element, the square of every
// other one.
#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

const QString kStatement = QStringLiteral(
    "Дан массив A(i), состоящий из n элементов. Сформируйте массив b(j) по правилу: "
    "b(j) равен квадратному корню из a(i), если a(i) положительно, и квадрату a(i), "
    "если a(i) отрицательно.");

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
    "'\"Sqr - функция квадратного корня\"\r\n"
    "'\"Находятся положительные элементы и из них извлекается корень, \r\n"
    "остальные элементы возводятся в квадрат\"\r\n"
    "For i = 1 To n\r\n"
    "If a(i) > 0 Then b(i) = Sqr(a(i)) Else b(i) = a(i) ^ 2\r\n"
    "'\"Здесь выводится ответ\"\r\n"
    "Print b(i)\r\n"
    "Next i\r\n"
    "End Sub\r\n");

class Form20 final : public TaskPage {
public:
    Form20() : TaskPage(20, kStatement, kListing) {}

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
        Print("  ");
        Print("otvet");
        For(i, 1, n, [&] {
            // Computed in double precision, stored once as a single: a
            // square above 2^24 loses its last digits.
            if (a(i) > 0)
                b(i) = CSng(Sqr(CDbl(a(i))));
            else
                b(i) = CSng(Pow(CDbl(a(i)), 2));
            Print(b(i));
        });
    }

    FixedArray<Integer> a;
    FixedArray<float> b;
    Variant n, i;
    Integer j;  // declared by the listing, used nowhere
};

}  // namespace

rt::Page* createForm20()
{
    return new Form20;
}

}  // namespace pages
