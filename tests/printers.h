// Qt strings in failure messages as text rather than bytes. Every test file
// that compares strings includes this, so all of them print alike.
#pragma once

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}
