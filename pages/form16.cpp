// Task 15: copy the multiples of 3 into a second array.
#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

const QString kStatement = QStringLiteral(
    "Дан массив из n целых чисел. Составьте программу, которая переписывает в новый массив "
    "все его элементы, кратные 3.");

const QString kListing = QStringLiteral(
    "'\"Здесь описываются переменные\"\r\n"
    "Dim a(1 To 100) As Integer, b(1 To 100) As Integer\r\n"
    "Dim n, i, j, k As Integer\r\n"
    "Private Sub Command1_Click()\r\n"
    "'\"Здесь вводятся данные\"\r\n"
    "n = InputBox(\"Введите размер массива\", \"\", n)\r\n"
    "For i = 1 To n\r\n"
    "a(i) = InputBox(\"\", \"\", z)\r\n"
    "Print a(i);\r\n"
    "Next i\r\n"
    "Print\r\n"
    "'\"Функция Mod() дает остаток от деления\"\r\n"
    "'\"Когда остаток равен 0, включается \r\n"
    "счетчик\"\r\n"
    "k = 0\r\n"
    "For i = 1 To n\r\n"
    "If a(i) Mod 3 = 0 Then k = k + 1: b(k) = a(i)\r\n"
    "Next i\r\n"
    "'\"Здесь выводится ответ\"\r\n"
    "Print \"otvet \"\r\n"
    "For j = 1 To k\r\n"
    "Print \"       \"; b(j);\r\n"
    "Next j\r\n"
    "Print\r\n"
    "End Sub\r\n");

class Form16 final : public TaskPage {
public:
    Form16() : TaskPage(16, kStatement, kListing) {}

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
        // k is a field, so without this reset a second click would add its results after those of
        // the first.
        k = 0;
        For(i, 1, n, [&] {
            // Zero and negative multiples pass as well, since their remainder is also 0.
            if (Mod(a(i), 3) == 0) {
                // Raised before the store, because b is filled from position 1: 4, 6, 9 puts 6 in
                // b(1) and 9 in b(2) and leaves k at 2.
                k = k + 1;
                b(k) = a(i);
            }
        });
        Print("otvet ");
        // Stopping at k keeps out elements that a longer earlier run left further on in b.
        For(j, 1, k, [&] {
            // The last semi keeps all results on one line, which the empty Print below ends.
            Print("       ", semi, b(j), semi);
        });
        Print();
    }

    FixedArray<Integer> a, b;
    // The listing's As Integer applies to k alone, so these three are Variants.
    Variant n, i, j;
    Integer k;
};

}  // namespace

rt::Page* createForm16()
{
    return new Form16;
}

}  // namespace pages
