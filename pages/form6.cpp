// Task 5: the greatest distance between two equal elements.
#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

const QString kStatement = QStringLiteral(
    "Дан целочисленный массив из n элементов. Его элементы принимают значения от 100 до 150 "
    "и означают урожай пшеницы, собранный с одного гектара земли каждый. Составьте программу, "
    "которая находит наибольшую разность между порядковыми номерами гектаров, с которых "
    "собрали одинаковое количество пшеницы.");

const QString kListing = QStringLiteral(
    "'\"Здесь описываются переменные\"\r\n"
    "Dim a(1 To 100) As Integer\r\n"
    "Dim i, j, n, max As Integer\r\n"
    "Private Sub Command2_Click()\r\n"
    "'\"Здесь вводятся данные\"\r\n"
    "n = InputBox(\"Введите размер массива\", \"\", n)\r\n"
    "For i = 1 To n\r\n"
    "a(i) = InputBox(\"\", \"\", z)\r\n"
    "Print a(i);\r\n"
    "Next i\r\n"
    "Print\r\n"
    "'\"Максимум объявляется равным 1\"\r\n"
    "max = 1\r\n"
    "For i = 1 To n\r\n"
    "For j = i + 1 To n\r\n"
    "'\"Элементы сравниваются и находится разность между ними\"\r\n"
    "If a(i) = a(j) And j - i > max Then max = j - i\r\n"
    "Next j\r\n"
    "Next i\r\n"
    "'\"Здесь выводится ответ\"\r\n"
    "Print max\r\n"
    "End Sub\r\n");

class Form6 final : public TaskPage {
public:
    Form6() : TaskPage(6, kStatement, kListing) {}

private:
    // Command2_Click
    void solve() override
    {
        Variant z;
        // The last size is offered again on a new run, because n belongs to the page and not to
        // this method.
        Input(n, "Введите размер массива", "", n);
        For(i, 1, n, [&] {
            Input(a(i), "", "", z);
            Print(a(i), semi);
        });
        Print();
        // Set on every run, since max would otherwise carry over the previous answer. Nothing
        // below 1 can be printed.
        max = 1;
        // j starts after i, so a pair is compared once and j - i is positive. For 120, 130, 120,
        // 120 the pair 1, 3 raises max to 2 and the pair 1, 4 to 3. At i = n the inner loop has no
        // passes.
        For(i, 1, n, [&] {
            // The inner start and end are taken anew at every pass of i.
            For(j, i + 1, n, [&] {
                // The strict test keeps max as it is for neighbours at distance 1.
                if (And(a(i) == a(j), j - i > max))
                    max = CInt(j - i);
            });
        });
        Print(max);
    }

    FixedArray<Integer> a;
    // Variants by the listing's Dim; hence the CInt before the distance goes into the Integer max.
    Variant i, j, n;
    Integer max;
};

}  // namespace

rt::Page* createForm6()
{
    return new Form6;
}

}  // namespace pages
