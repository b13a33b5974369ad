#pragma once

#include <QByteArrayView>

// The named character references attribute values may use: the 252 of HTML 4.01 and
// "apos". Names are matched with their letter case ("&Eacute;" and "&eacute;" differ).
namespace HtmlEntities {

// The character a reference name (without "&" and ";") stands for, or 0 for none.
char32_t Lookup(QByteArrayView Name);

} // namespace HtmlEntities
