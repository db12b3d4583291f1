/*
 * Turns a label with an `&` marker into the text a control shows and the position of its marked
 * letter. Setting the label parses it once, and both the plain and the rich text are read from
 * that result. The enabled flag decides whether the letter is underlined; the control type and
 * active flag are stored and announced without touching the text.
 */
#include "mnemonicdata.h"

namespace {
struct ParsedLabel
{
    QString plain;
    // Index of the mnemonic letter in `plain`, or -1.
    qsizetype mnemonic = -1;
};

// The first marker sets the mnemonic; later ones are dropped and their letters kept. "Save &&
// E&xit" gives plain "Save & Exit" with mnemonic 8, counted with the markers gone.
ParsedLabel parse(const QString &label)
{
    ParsedLabel parsed;
    parsed.plain.reserve(label.size());
    for (qsizetype i = 0; i < label.size(); ++i) {
        const QChar c = label.at(i);
        // A marker needs a letter after it; "&&" and "& " are a plain ampersand.
        if (c != QLatin1Char('&') || i + 1 == label.size() || label.at(i + 1).isSpace()) {
            parsed.plain.append(c);
            continue;
        }
        const QChar next = label.at(++i);
        if (next != QLatin1Char('&') && parsed.mnemonic < 0)
            parsed.mnemonic = parsed.plain.size();
        parsed.plain.append(next);
    }
    return parsed;
}
}

class MnemonicDataPrivate
{
public:
    MnemonicData::ControlType controlType = MnemonicData::SecondaryControl;
    bool enabled = true;
    bool active = false;
    QString label;
    ParsedLabel parsed;
};

MnemonicData::MnemonicData(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<MnemonicDataPrivate>())
{
}

MnemonicData::~MnemonicData() = default;

MnemonicData *MnemonicData::qmlAttachedProperties(QObject *object)
{
    return new MnemonicData(object);
}

MnemonicData::ControlType MnemonicData::controlType() const
{
    return d->controlType;
}

void MnemonicData::setControlType(ControlType controlType)
{
    if (d->controlType == controlType)
        return;
    d->controlType = controlType;
    Q_EMIT controlTypeChanged();
}

bool MnemonicData::enabled() const
{
    return d->enabled;
}

void MnemonicData::setEnabled(bool enabled)
{
    if (d->enabled == enabled)
        return;
    d->enabled = enabled;
    Q_EMIT enabledChanged();
    // Without a mnemonic the rich text is the same either way.
    if (d->parsed.mnemonic >= 0)
        Q_EMIT richTextLabelChanged();
}

bool MnemonicData::active() const
{
    return d->active;
}

void MnemonicData::setActive(bool active)
{
    if (d->active == active)
        return;
    d->active = active;
    Q_EMIT activeChanged();
}

QString MnemonicData::label() const
{
    return d->label;
}

void MnemonicData::setLabel(const QString &label)
{
    if (d->label == label)
        return;
    d->label = label;
    // Parsed before either signal, so that slots reading the derived labels get the new text.
    d->parsed = parse(label);
    Q_EMIT labelChanged();
    Q_EMIT richTextLabelChanged();
}

QString MnemonicData::richTextLabel() const
{
    const ParsedLabel &parsed = d->parsed;
    if (!d->enabled || parsed.mnemonic < 0)
        return parsed.plain.toHtmlEscaped();
    // The index counts unescaped characters, so the split comes first and the pieces are escaped
    // one by one; escaping first would shift it, as `&` grows to five characters.
    return parsed.plain.left(parsed.mnemonic).toHtmlEscaped() + QLatin1String("<u>")
        + QString(parsed.plain.at(parsed.mnemonic)).toHtmlEscaped() + QLatin1String("</u>")
        + parsed.plain.mid(parsed.mnemonic + 1).toHtmlEscaped();
}

QString MnemonicData::mnemonicLabel() const
{
    return d->parsed.plain;
}
