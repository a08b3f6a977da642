// Task 13: how many times each element occurs in the sequence.
#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

const QString kStatement = QStringLiteral(
    "Дана последовательность целых чисел. Составьте программу, которая определяет, "
    "сколько раз каждый элемент встречается в последовательности.");

const QString kListing = QStringLiteral(
    "'\"Описываются переменные\"\r\n"
    "Dim a(1 To 100) As Integer, b(1 To 100) As Integer\r\n"
    "Dim n, k, e, i As Integer\r\n"
    "Private Sub Command1_Click()\r\n"
    "'\"Вводятся данные\"\r\n"
    "n = InputBox(\"Введите размер массива\", \"\", n)\r\n"
    "For i = 1 To n\r\n"
    "a(i) = InputBox(\"заданный набор чисел\", \"\", z)\r\n"
    "b(i) = 0\r\n"
    "Print a(i);\r\n"
    "Next i\r\n"
    "Print\r\n"
    "'\"Просматриваются все элементы массива\"\r\n"
    "For i = 1 To n\r\n"
    "Print \"  \"\r\n"
    "If b(i) = 1 Then GoTo 1\r\n"
    "k = 1\r\n"
    "'\"Организуется вложенный цикл и сравниваются элементы\"\r\n"
    "For e = i + 1 To n\r\n"
    "If a(i) = a(e) Then k = k + 1: b(e) = 1\r\n"
    "Next e\r\n"
    "'\"Выводится ответ\"\r\n"
    "Print a(i), k\r\n"
    "1\r\n"
    "Next i\r\n"
    "End Sub\r\n");

class Form14 final : public TaskPage {
public:
    Form14() : TaskPage(14, kStatement, kListing) {}

private:
    // Command1_Click
    void solve() override
    {
        Variant z;
        Input(n, "Введите размер массива", "", n);
        For(i, 1, n, [&] {
            Input(a(i), "заданный набор чисел", "", z);
            // b is a field, so marks from an earlier click must be cleared before the counting
            // starts.
            b(i) = 0;
            Print(a(i), semi);
        });
        Print();
        For(i, 1, n, [&] {
            // Runs before the test below, so a skipped position still prints its line.
            Print("  ");
            // A value already counted with an earlier position: GoTo 1.
            if (b(i) == 1)
                return Flow::Next;
            // Starts at 1 to count the element itself.
            k = 1;
            // Only later positions are compared, as earlier ones have marked their repeats. For 5,
            // 7, 5 the first pass finds position 3, sets k to 2 and marks b(3); the second prints
            // 7 with 1; the third is skipped.
            For(e, i + 1, n, [&] {
                if (a(i) == a(e)) {
                    k = k + 1;
                    b(e) = 1;
                }
            });
            // comma moves the count to the next print column, where semi would set it right after
            // the value.
            Print(a(i), comma, k);
            // The early return gives the lambda the type Flow, so its normal end must return one
            // as well.
            return Flow::Next;
        });
    }

    FixedArray<Integer> a, b;
    Variant n, k, e;
    Integer i;
};

}  // namespace

rt::Page* createForm14()
{
    return new Form14;
}

}  // namespace pages
