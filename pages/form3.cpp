// Task 2: every element minus the smallest element.
#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

const QString kStatement = QStringLiteral(
    "Дан целочисленный массив из n элементов. Найдите в нём наименьшее число, "
    "а затем вычтите это число из каждого элемента массива.");

const QString kListing = QStringLiteral(
    "'\"Здесь описываются переменные\"\r\n"
    "Dim a(1 To 100) As Integer, b(1 To 100) As Integer\r\n"
    "Dim n, i, min As Integer\r\n"
    "Private Sub Command2_Click()\r\n"
    "'\"Здесь вводятся данные\"\r\n"
    "n = InputBox(\"Введите размер массива\", \"\", n)\r\n"
    "For i = 1 To n\r\n"
    "a(i) = InputBox(\"\", \"\", z)\r\n"
    "Print a(i);\r\n"
    "Next i\r\n"
    "Print\r\n"
    "'\"Здесь находится наименьший элемент\"\r\n"
    "min = a(1)\r\n"
    "For i = 2 To n\r\n"
    "If a(i) < min Then min = a(i)\r\n"
    "Next i\r\n"
    "'\"Наименьший элемент вычитается из каждого элемента, результат записывается в новый массив\"\r\n"
    "For i = 1 To n\r\n"
    "b(i) = a(i) - min\r\n"
    "Print\r\n"
    "'\"Здесь выводится ответ\"\r\n"
    "Print b(i);\r\n"
    "Next i\r\n"
    "End Sub\r\n");

class Form3 final : public TaskPage {
public:
    Form3() : TaskPage(3, kStatement, kListing) {}

private:
    // Command2_Click
    void solve() override
    {
        // z is local and never assigned here, so it only fills the default argument of the element
        // prompts.
        Variant z;
        Input(n, "Введите размер массива", "", n);
        For(i, 1, n, [&] {
            Input(a(i), "", "", z);
            Print(a(i), semi);
        });
        Print();
        // The first element is the starting minimum, which is why the search below begins at 2. A
        // size of 1 skips that loop and leaves a[1] as the minimum.
        min = a[1];
        For(i, 2, n, [&] {
            if (a(i) < min)
                min = a(i);
        });
        // The subtraction needs the final minimum, so it cannot be merged into the search. For 5,
        // 2, 9 the minimum is 2 and the differences are 3, 0, 7.
        For(i, 1, n, [&] {
            b(i) = a(i) - min;
            // The line break comes before the number, not after it. The first one falls on an
            // already closed line and so leaves an empty line above the answers.
            Print();
            Print(b(i), semi);
        });
        // The last difference's line stays open; the next run goes on there.
    }

    // The differences go to b, so the typed elements in a stay as they were.
    FixedArray<Integer> a, b;
    Variant n, i;
    Integer min;
};

}  // namespace

rt::Page* createForm3()
{
    return new Form3;
}

}  // namespace pages
