#include "vyntext.h"

namespace {

bool isDirectionMark(char16_t c)
{
    // LRM, RLM, ALM; the embeddings and overrides (LRE RLE PDF LRO RLO); the isolates.
    return c == 0x200e || c == 0x200f || c == 0x061c || (c >= 0x202a && c <= 0x202e) || (c >= 0x2066 && c <= 0x2069);
}

} // namespace

QString VynText::fromOutside(const QString &text)
{
    QString clean;
    clean.reserve(text.size());
    bool rightToLeft = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (isDirectionMark(u))
            continue;
        if (c.category() == QChar::Other_Control) {
            // C0 and C1 controls: a line break or a tab still parts two words.
            if (c.isSpace())
                clean += QLatin1Char(' ');
            continue;
        }
        const QChar::Direction direction = c.direction();
        rightToLeft = rightToLeft || direction == QChar::DirR || direction == QChar::DirAL;
        clean += c;
    }
    clean = clean.simplified();
    if (rightToLeft && !clean.isEmpty())
        clean = QChar(0x2068) + clean + QChar(0x2069);
    return clean;
}
