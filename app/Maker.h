#pragma once
#include <QString>

// Who makes the program, and where to reach them (reserved example domain).
namespace Maker {

inline QString creditLine() { return QStringLiteral("Progettazione e sviluppo: Velmarin Software"); }
inline QString webSite() { return QStringLiteral("https://www.velmarin.example"); }
inline QString webSiteText() { return QStringLiteral("www.velmarin.example"); }
inline QString email() { return QStringLiteral("info@velmarin.example"); }

} // namespace Maker
