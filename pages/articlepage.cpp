/*
 * Reads the sizes, echoes them on one line, then scans from the second element for a larger one
 * between lowest_ and 1800, both ends included, and prints the result.
 */
#include "articlepage.h"

namespace pages {

ArticlePage::ArticlePage(int form, const QString& statement, const QString& listing, Integer lowest)
    : TaskPage(form, statement, listing), lowest_(lowest)
{
}

// a(1) is taken unchecked, as the listings do.
void ArticlePage::solve()
{
    Variant i, z;
    Input(n, "Введите размер массива", "", n);
    For(i, 1, n, [&] {
        Input(a(i), "", "", z);
        Print(a(i), semi);
    });
    Print();
    max = a[1];
    For(i, 2, n, [&] {
        if (And(And(a(i) > max, a(i) >= lowest_), a(i) <= 1800))
            max = a(i);
    });
    Print("       otwet", semi, max);
}

}  // namespace pages
