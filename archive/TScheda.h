#pragma once
#include <QByteArray>
#include <QString>

#include <array>
#include <string_view>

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

    // A card read where its bytes lie, as a scan of the file hands it over
    // from the block it has just read: valid only while those bytes are.
    // It cannot be copied, so nothing keeps one by mistake; TScheda(view) is
    // the card with bytes of its own. A card is a view of itself.
    class View
    {
    public:
        explicit View(const char *bytes) : m_bytes(bytes) {}
        View(const TScheda &card) : m_bytes(card.m_bytes.constData()) {}
        View(const View &) = delete;
        View &operator=(const View &) = delete;

        const char *data() const { return m_bytes; }
        // The bytes of a field as stored. A length byte larger than the width
        // (a damaged file) reads as the field's full width.
        std::string_view field(Field f) const;
        // The same without blanks and control characters at either end.
        std::string_view trimmedField(Field f) const;

        // Decoded text of a field, untrimmed.
        QString rawText(Field f) const;
        // Decoded text, trimmed at both ends: what readers show.
        QString text(Field f) const;
        // The same, appended to `out` (scans that build long texts).
        void appendText(Field f, QString &out) const;

    private:
        const char *m_bytes;
    };

    TScheda() = default;
    // The viewed card, copied into bytes of its own.
    explicit TScheda(const View &card);

    // The buffer keeps whatever earlier cards left after each text.
    QByteArray &bytes() { return m_bytes; }
    const QByteArray &bytes() const { return m_bytes; }

    QString rawText(Field f) const { return View(*this).rawText(f); }
    QString text(Field f) const { return View(*this).text(f); }
    void appendText(Field f, QString &out) const { View(*this).appendText(f, out); }
    // Trims, converts to the code page and cuts to the width, as the save does.
    void setText(Field f, const QString &text);

private:
    QByteArray m_bytes = QByteArray(Size, '\0');
};
