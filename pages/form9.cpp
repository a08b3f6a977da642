// Task 8: how many elements lie within a tolerance of a given number.
#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

const QString kStatement = QStringLiteral(
    "Дан набор из n действительных чисел. Составьте программу, которая подсчитывает, "
    "сколько элементов набора совпадают с заданным действительным числом x с точностью, "
    "заданной заранее.");

const QString kListing = QStringLiteral(
    "'\"Здесь описываются переменные\"\r\n"
    "Dim a(1 To 100) As Integer\r\n"
    "Dim i, k, x, y As Integer\r\n"
    "Private Sub Command1_Click()\r\n"
    "'\"Здесь вводятся данные\"\r\n"
    "n = InputBox(\"Введите размер массива\", \"\", n)\r\n"
    "For i = 1 To n\r\n"
    "a(i) = InputBox(\"заданный набор чисел\", \"\", z)\r\n"
    "Print a(i);\r\n"
    "Next i\r\n"
    "Print\r\n"
    "x = InputBox(\"введите число\", \"\", x)\r\n"
    "Print x\r\n"
    "y = InputBox(\"точность\", \"\", y)\r\n"
    "Print y\r\n"
    "'\"Если разность элемента и заданного числа лежит в пределах заданной точности, счетчик увеличивается на 1\"\r\n"
    "k = 0\r\n"
    "For i = 1 To n\r\n"
    "If Abs(a(i) - x) <= y Then k = k + 1\r\n"
    "Next i\r\n"
    "'\"Здесь выводится ответ\"\r\n"
    "Print \"       otvet\"; k\r\n"
    "End Sub\r\n");

class Form9 final : public TaskPage {
public:
    Form9() : TaskPage(9, kStatement, kListing) {}

private:
    // Command1_Click
    void solve() override
    {
        // The listing's Dim leaves n out, so it is local here and its prompt has no earlier size
        // to offer. x and y are page variables and do offer their last values.
        Variant n, z;
        Input(n, "Введите размер массива", "", n);
        For(i, 1, n, [&] {
            Input(a(i), "заданный набор чисел", "", z);
            Print(a(i), semi);
        });
        Print();
        // x stays the typed text; the subtraction below reads it with its fraction.
        Input(x, "введите число", "", x);
        Print(x);
        // y is an Integer, so a typed fraction does not survive the store; the Print below shows
        // the tolerance really used.
        Input(y, "точность", "", y);
        Print(y);
        // Counting starts from 0 on every run, as k outlives the method.
        k = 0;
        For(i, 1, n, [&] {
            // The limit itself counts as a match: with x = 5 and y = 1, the elements 4, 5, 7 give
            // 2. A tolerance of 0 accepts exact equality alone, and a negative one accepts
            // nothing.
            if (Abs(a(i) - x) <= y)
                k = k + 1;
        });
        Print("       otvet", semi, k);
    }

    FixedArray<Integer> a;
    // x is a Variant so that it can keep the typed fraction; the elements in a are whole numbers.
    Variant i, k, x;
    Integer y;
};

}  // namespace

rt::Page* createForm9()
{
    return new Form9;
}

}  // namespace pages
