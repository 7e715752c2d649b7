#pragma once
#include <QChar>
#include <QLatin1StringView>
#include <QString>
#include <QStringList>

// How the pieces of a label are named, on the composers and on the report
// templates that print them. The composer names its slot controls with it,
// the sheet fill looks the same names up in both, and the label design names
// its objects with it: written once, the three cannot drift apart.
namespace SlotNames {

// A name with a two-digit number: btnEtichetta01, icoGomma12, shpSepara05.
inline QString numbered(const char *prefix, int n)
{
    return QLatin1StringView(prefix) + QString::number(n).rightJustified(2, u'0');
}

// The 18 filled pieces of one label: its picture, its name and eight rows of
// a title and a value, all ending in "_" and a letter.
class Label
{
public:
    // A composer's slot and the label that prints it on a sheet, by slot
    // letter: imgProdotto_A, titNome_A, titTitolo01_A ... titValore08_A.
    static Label slot(QChar slotLetter)
    {
        return Label(QLatin1StringView("imgProdotto"), QLatin1StringView("tit"), slotLetter);
    }
    // A size's label on the card sampler, by size letter: imgFoto_P,
    // txtNome_P, txtTitolo01_P ... txtValore08_P.
    static Label sampler(QChar sizeLetter)
    {
        return Label(QLatin1StringView("imgFoto"), QLatin1StringView("txt"), sizeLetter);
    }

    // The letter the names end in.
    QChar letter() const { return m_letter; }

    QString picture() const { return m_picture + m_end; }
    QString name() const { return m_text + QLatin1StringView("Nome") + m_end; }
    // Row 1 to 8.
    QString title(int row) const { return numbered("Titolo", row).prepend(m_text) + m_end; }
    QString value(int row) const { return numbered("Valore", row).prepend(m_text) + m_end; }

    // The 17 texts in the order they are filled and emptied: the name, the
    // titles of rows 1 to 8, the values of rows 1 to 8.
    QStringList texts() const
    {
        QStringList names{name()};
        for (int row = 1; row <= 8; ++row)
            names << title(row);
        for (int row = 1; row <= 8; ++row)
            names << value(row);
        return names;
    }

private:
    Label(QLatin1StringView picture, QLatin1StringView text, QChar letter)
        : m_letter(letter), m_picture(picture), m_text(text), m_end(QStringLiteral("_") + letter)
    {
    }

    QChar m_letter;
    QString m_picture;
    QString m_text;
    QString m_end;
};

} // namespace SlotNames
