// What a screen reader is shown of a page: the page as a window, and its
// printed text as one read-only text.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace rt {

// The accessibility factory for pages and their printed text.
QAccessibleInterface* screenReaderView(const QString& className, QObject* object);

}  // namespace rt
