// Task 16: print the array from its last element to its first.
#include "forms.h"
#include "taskpage.h"

namespace pages {

namespace {

const QString kStatement = QStringLiteral(
    "Составьте программу, которая переставляет элементы числового массива из n элементов "
    "в обратном порядке, не используя дополнительных переменных и массивов.");

// This text and solve() are two separate copies of one program. Editing the string changes nothing
// in what runs, so keep both in step.
const QString kListing = QStringLiteral(
    "'\"Здесь описываются переменные\"\r\n"
    "Dim a(1 To 100) As Integer\r\n"
    "Dim n As Integer\r\n"
    "Private Sub Command1_Click()\r\n"
    "'\"Здесь вводятся данные\"\r\n"
    "n = InputBox(\"Введите размер массива\", \"\", n)\r\n"
    "For i = 1 To n\r\n"
    "a(i) = InputBox(\"\", \"\", z)\r\n"
    "Print a(i);\r\n"
    "Next i\r\n"
    "Print\r\n"
    "'\"Выводится разность между размером массива и его \r\n"
    "значением\"\r\n"
    "For i = 0 To n\r\n"
    "If n - i = 0 Then GoTo 10 Else Print a(n - i)\r\n"
    "Next i\r\n"
    "10\r\n"
    "End Sub\r\n");

class Form17 final : public TaskPage {
public:
    Form17() : TaskPage(17, kStatement, kListing) {}

private:
    // Command1_Click
    void solve() override
    {
        // The listing declares neither z nor i, which in Basic makes them Variants local to the
        // procedure, new at every click. The array and n are page variables and outlive the run.
        Variant z, i;
        // n is both target and default, so a later run offers the last size again.
        Input(n, "Введите размер массива", "", n);
        For(i, 1, n, [&] {
            Input(a(i), "", "", z);
            Print(a(i), semi);
        });
        Print();
        // With n = 3 the passes i = 0, 1, 2 print a(3), a(2), a(1); at i = 3 the index would be 0,
        // so the loop leaves before reading it.
        For(i, 0, n, [&] {
            // GoTo 10: the label stands right before End Sub.
            if (n - i == 0)
                return Flow::Exit;
            Print(a(n - i));
            return Flow::Next;
        });
    }

    FixedArray<Integer> a;
    Integer n;
};

}  // namespace

rt::Page* createForm17()
{
    return new Form17;
}

}  // namespace pages
