#include "app/TCrypt.h"

#include <QList>

namespace {

constexpr quint16 kKeyWord = 0xF2D6;
constexpr quint16 kMultiplier = 0xF4C5;
constexpr quint16 kIncrement = 0xF50B;

// The register advances with the cipher byte, so the key stream depends on
// everything enciphered so far.
quint16 advance(quint16 key, quint8 cipherByte)
{
    return static_cast<quint16>((static_cast<quint32>(cipherByte) + key) * kMultiplier + kIncrement);
}

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    return -1;
}

} // namespace

EConvertError::EConvertError(const QString &message)
    : std::runtime_error(message.toStdString())
{
}

// Texts longer than 255 characters are enciphered whole, so that whatever is
// stored can be deciphered back to itself.
QString TCrypt::Encripta(const QString &text)
{
    static const char kDigits[] = "0123456789ABCDEF";
    quint16 key = kKeyWord;
    QString result;
    result.reserve(text.size() * 2);
    for (QChar ch : text) {
        const auto plain = static_cast<quint8>(ch.unicode() & 0xFF);
        const auto cipher = static_cast<quint8>(plain ^ (key >> 8));
        result.append(QLatin1Char(kDigits[cipher >> 4]));
        result.append(QLatin1Char(kDigits[cipher & 0x0F]));
        key = advance(key, cipher);
    }
    return result;
}

QString TCrypt::Desencripta(const QString &hex)
{
    const qsizetype count = hex.size() / 2;
    QList<quint8> bytes;
    bytes.reserve(count);
    // Every pair is checked before the first character comes out.
    for (qsizetype i = 0; i < count; ++i) {
        const int hi = hexDigit(hex.at(2 * i));
        const int lo = hexDigit(hex.at(2 * i + 1));
        if (hi < 0 || lo < 0)
            throw EConvertError(QStringLiteral("'$%1' non è un valore intero valido").arg(hex.mid(2 * i, 2)));
        bytes.append(static_cast<quint8>(hi * 16 + lo));
    }
    quint16 key = kKeyWord;
    QString result;
    result.reserve(count);
    for (quint8 b : bytes) {
        result.append(QChar(static_cast<char16_t>(b ^ (key >> 8))));
        key = advance(key, b);
    }
    return result;
}
