#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

class MnemonicDataPrivate;

// The keyboard mnemonic of a control: its role and its label with the `&`-marked letter.
// "&&" stands for a literal ampersand.
class MnemonicData : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("MnemonicData is an attached property")
    QML_ATTACHED(MnemonicData)

    Q_PROPERTY(ControlType controlType READ controlType WRITE setControlType NOTIFY controlTypeChanged)
    Q_PROPERTY(bool enabled READ enabled WRITE setEnabled NOTIFY enabledChanged)
    Q_PROPERTY(bool active READ active WRITE setActive NOTIFY activeChanged)
    Q_PROPERTY(QString label READ label WRITE setLabel NOTIFY labelChanged)
    // The label as rich text with the mnemonic letter underlined while enabled.
    Q_PROPERTY(QString richTextLabel READ richTextLabel NOTIFY richTextLabelChanged)
    // The label as it reads, without the marker.
    Q_PROPERTY(QString mnemonicLabel READ mnemonicLabel NOTIFY labelChanged)

public:
    enum ControlType { SecondaryControl, MenuItem, FormLabel, ActionElement, DialogButton, MenuBarItem };
    Q_ENUM(ControlType)

    explicit MnemonicData(QObject *parent = nullptr);
    ~MnemonicData() override;

    static MnemonicData *qmlAttachedProperties(QObject *object);

    ControlType controlType() const;
    void setControlType(ControlType controlType);
    bool enabled() const;
    void setEnabled(bool enabled);
    bool active() const;
    void setActive(bool active);
    QString label() const;
    void setLabel(const QString &label);
    QString richTextLabel() const;
    QString mnemonicLabel() const;

Q_SIGNALS:
    void controlTypeChanged();
    void enabledChanged();
    void activeChanged();
    void labelChanged();
    void richTextLabelChanged();

private:
    std::unique_ptr<MnemonicDataPrivate> d;
};
