// Task 17: how many elements are greater than the arithmetic mean.
#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

const QString kStatement = QStringLiteral(
    "Дан массив из n целых чисел. Составьте программу, которая находит количество "
    "элементов массива, значения которых больше среднего арифметического всех его элементов.");

const QString kListing = QStringLiteral(
    "'\"Здесь описываются переменные\"\r\n"
    "Dim a(1 To 100) As Single\r\n"
    "Dim n, b, f, k, i As Single\r\n"
    "Private Sub Command1_Click()\r\n"
    "'\"Здесь вводятся данные\"\r\n"
    "n = InputBox(\"Введите размер массива\", \"\", n)\r\n"
    "For i = 1 To n\r\n"
    "a(i) = InputBox(\"\", \"\", z)\r\n"
    "Print a(i);\r\n"
    "Next i\r\n"
    "Print\r\n"
    "'\"Здесь находится среднее арифметическое\"\r\n"
    "b = 0\r\n"
    "k = 0\r\n"
    "For i = 1 To n\r\n"
    "b = b + a(i)\r\n"
    "f = b / n\r\n"
    "Next i\r\n"
    "'\"Значения массива сравниваются со средним арифметическим\"\r\n"
    "For i = 1 To n\r\n"
    "If a(i) > f Then k = k + 1\r\n"
    "Next i\r\n"
    "'\"Здесь выводится ответ\"\r\n"
    "Print \" otwet  \"; k\r\n"
    "End Sub\r\n");

class Form18 final : public TaskPage {
public:
    Form18() : TaskPage(18, kStatement, kListing) {}

private:
    // Command1_Click
    void solve() override
    {
        Variant z;
        // The size is kept in a page variable and passed back as the default, so the next run
        // starts from the last answer.
        Input(n, "Введите размер массива", "", n);
        For(i, 1, n, [&] {
            Input(a(i), "", "", z);
            Print(a(i), semi);
        });
        Print();
        // b and k outlive a run. Without these two resets a second click would add to the old sum
        // and count.
        b = 0;
        k = 0;
        // The mean is taken anew after every addition; the typed size is
        // the divisor, fraction and all.
        For(i, 1, n, [&] {
            // For 1, 2, 6 with n = 3, f goes 1/3, 1, 3. Just the last pass leaves the true mean,
            // so the comparison needs a loop of its own. A size of 0 skips the division as well.
            b = b + a(i);
            f = b / n;
        });
        For(i, 1, n, [&] {
            // Strictly greater: an element equal to the mean is not counted, so 2, 2, 2 gives 0.
            if (a(i) > f)
                k = k + 1;
        });
        Print(" otwet  ", semi, k);
    }

    FixedArray<float> a;
    // In a Basic Dim, As types just the name it follows, so i is a Single and these four are
    // Variants.
    Variant n, b, f, k;
    float i = 0;
};

}  // namespace

rt::Page* createForm18()
{
    return new Form18;
}

}  // namespace pages
