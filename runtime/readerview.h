// What a screen reader is shown of a page: the page as a window, and its
// printed text as one read-only text.
#pragma once

class QAccessibleInterface;
class QObject;
class QString;
class QWidget;

namespace rt {

// The accessibility factory for pages, their labels and printed text.
QAccessibleInterface* screenReaderView(const QString& className, QObject* object);

// Installs that factory, and starts following whether a screen reader
// listens, as Qt tells it when one comes or goes.
void installScreenReaderViews();
// Whether a screen reader listens: no accessibility event is built for none.
bool screenReaderListens();

// Has a screen reader say `text` now, as a notification of the window that
// `near` is in; nothing is drawn. Does nothing when no screen reader listens.
void announce(QWidget* near, const QString& text);

}  // namespace rt
