// Task 11: the largest element of the array.
#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

const QString kStatement = QStringLiteral(
    "Составьте программу, которая находит наибольший из отрицательных элементов "
    "заданного массива размером n.");

const QString kListing = QStringLiteral(
    "'\"Объявляем переменные\"\r\n"
    "Dim a(1 To 100) As Integer\r\n"
    "Dim max, n As Integer\r\n"
    "\r\n"
    "Private Sub Command1_Click()\r\n"
    "'\"Вводим данные\"\r\n"
    "n = InputBox(\"Введите размер массива\", \"\", n)\r\n"
    "For i = 1 To n\r\n"
    "a(i) = InputBox(\"\", \"\", z)\r\n"
    "Print a(i);\r\n"
    "Next i\r\n"
    "Print\r\n"
    "'\"Находим максимальное\"\r\n"
    "max = a(1)\r\n"
    "For i = 2 To n\r\n"
    "If a(i) > max Then max = a(i)\r\n"
    "Next i\r\n"
    "'\"Выводим ответ\"\r\n"
    "Print \"                otwet  \"; max\r\n"
    "\r\n"
    "End Sub\r\n");

class Form12 final : public TaskPage {
public:
    Form12() : TaskPage(12, kStatement, kListing) {}

private:
    // Command1_Click. The listing takes the plain maximum, negative or not.
    void solve() override
    {
        Variant i, z;
        // n is passed as the default answer too, and as a field it outlasts the click, so a second
        // run offers the size entered before.
        Input(n, "Введите размер массива", "", n);
        For(i, 1, n, [&] {
            Input(a(i), "", "", z);
            // The trailing semi keeps the next element on the same line; the empty Print after the
            // loop ends it.
            Print(a(i), semi);
        });
        Print();
        max = a[1];
        For(i, 2, n, [&] {
            // Only a larger value replaces the maximum, so equal ones change nothing: -3, 4, 4
            // goes from -3 to 4 and stays there.
            if (a(i) > max)
                max = a(i);
        });
        Print("                otwet  ", semi, max);
    }

    // Fields, like the listing's declarations outside the Sub, keep their values between clicks; i
    // and z are made anew each time.
    FixedArray<Integer> a;
    Variant max;
    Integer n;
};

}  // namespace

rt::Page* createForm12()
{
    return new Form12;
}

}  // namespace pages
