// Task 14: does the array ascend?
#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

const QString kStatement = QStringLiteral(
    "Дан целочисленный массив из n элементов. Составьте программу, которая проверяет, "
    "упорядочен ли массив по возрастанию.");

const QString kListing = QStringLiteral(
    "'\"Здесь описываются переменные\"\r\n"
    "Dim a(1 To 100) As Integer\r\n"
    "Dim n, k, i As Integer\r\n"
    "Private Sub Command1_Click()\r\n"
    "'\"Здесь вводятся данные\"\r\n"
    "n = InputBox(\"Введите размер массива\", \"\", n)\r\n"
    "For i = 1 To n\r\n"
    "a(i) = InputBox(\"\", \"\", z)\r\n"
    "Print a(i);\r\n"
    "Next i\r\n"
    "Print\r\n"
    "'\"Здесь сравниваются элементы массива\"\r\n"
    "k = 1\r\n"
    "For i = 1 To n\r\n"
    "If a(i + 1) > a(i) Then k = k + 1\r\n"
    "Next i\r\n"
    "'\"Сравниваются значение счетчика и размер массива\"\r\n"
    "'\"Здесь выводится ответ\"\r\n"
    "If k = n + 0 Then Print \"da\"\r\n"
    "If k <> n + 0 Then Print \"net\"\r\n"
    "End Sub\r\n");

class Form15 final : public TaskPage {
public:
    Form15() : TaskPage(15, kStatement, kListing) {}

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
        // n elements have n - 1 neighbouring pairs, so counting from 1, a rise at each pair brings
        // k to n: 1, 2, 3 has two rises and gives 3.
        k = 1;
        For(i, 1, n, [&] {
            // The element after i is fetched (and checked) before a(i).
            const Integer next = a(i + 1);
            // An equal neighbour is not a rise, so 2, 2 does not add to k.
            if (next > a(i))
                k = k + 1;
        });
        // Adding 0 turns the typed size into a number.
        if (k == n + 0)
            Print("da");
        // A second test in place of an else, as in the listing. Neither k nor n changes in
        // between, so one of the two words is printed.
        if (k != n + 0)
            Print("net");
    }

    FixedArray<Integer> a;
    // Variants, since the listing's As Integer applies to i alone.
    Variant n, k;
    Integer i;
};

}  // namespace

rt::Page* createForm15()
{
    return new Form15;
}

}  // namespace pages
