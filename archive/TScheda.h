#pragma once
#include <QByteArray>
#include <QString>

#include <array>

// One card of the archive, 958 bytes: eighteen length-prefixed single-byte
// strings in Windows-1252, packed back to back.
class TScheda
{
public:
    enum Field {
        Nome, Note,
        Titolo01, Titolo02, Titolo03, Titolo04, Titolo05, Titolo06, Titolo07, Titolo08,
        Valore01, Valore02, Valore03, Valore04, Valore05, Valore06, Valore07, Valore08,
        FieldCount
    };

    static constexpr int Size = 958;

    static int offset(Field f);
    static int width(Field f);   // characters: 50, 250 or 30
    static QString name(Field f); // "Nome", "Titolo01", ...

    // The buffer keeps whatever earlier cards left after each text.
    QByteArray &bytes() { return m_bytes; }
    const QByteArray &bytes() const { return m_bytes; }

    // Decoded text of a field, untrimmed. A length byte larger than the width
    // (a damaged file) reads as the field's full width.
    QString rawText(Field f) const;
    // Decoded text, trimmed at both ends: what readers show.
    QString text(Field f) const;
    // The same, appended to `out` (scans that build long texts).
    void appendText(Field f, QString &out) const;
    // Trims, converts to the code page and cuts to the width, as the save does.
    void setText(Field f, const QString &text);

private:
    QByteArray m_bytes = QByteArray(Size, '\0');
};
