#pragma once

#include "yguiaddons_export.h"

#include <QKeySequence>
#include <QObject>
#include <QWindow>

#include <memory>

class YKeySequenceRecorderPrivate;

// Records the key sequence the user presses in a window, for shortcut editors.
//
// startRecording() empties currentKeySequence and takes the window's key presses, which reach
// nothing else, and none of the application's shortcuts fire, until the recording ends. It
// ends with the first key pressed together with its modifiers; with multiKeyShortcutsAllowed
// the sequence may have up to four keys and ends a moment after the last key. Then
// isRecording turns false and gotKeySequence() delivers the sequence. cancelRecording()
// brings back the sequence there was before and delivers nothing.
class YGUIADDONS_EXPORT YKeySequenceRecorder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QWindow *window READ window WRITE setWindow NOTIFY windowChanged FINAL)
    Q_PROPERTY(QKeySequence currentKeySequence READ currentKeySequence WRITE setCurrentKeySequence NOTIFY currentKeySequenceChanged FINAL)
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY recordingChanged FINAL)
    // A modifier pressed and released alone, such as Meta, is a sequence. Off by default.
    Q_PROPERTY(bool modifierOnlyAllowed READ modifierOnlyAllowed WRITE setModifierOnlyAllowed NOTIFY modifierOnlyAllowedChanged FINAL)
    // A first key without Ctrl, Alt or Meta (F5, or a plain letter) is a sequence. On by default;
    // off, such keys are passed over and the recording goes on.
    Q_PROPERTY(bool modifierlessAllowed READ modifierlessAllowed WRITE setModifierlessAllowed NOTIFY modifierlessAllowedChanged FINAL)
    // Sequences of up to four keys ("Ctrl+K, Ctrl+D"). Off by default.
    Q_PROPERTY(bool multiKeyShortcutsAllowed READ multiKeyShortcutsAllowed WRITE setMultiKeyShortcutsAllowed NOTIFY multiKeyShortcutsAllowedChanged FINAL)

public:
    explicit YKeySequenceRecorder(QWindow *window, QObject *parent = nullptr);
    ~YKeySequenceRecorder() override;

    QWindow *window() const;
    // Takes effect at the next recording; a recording under way goes on in the new window.
    void setWindow(QWindow *window);

    QKeySequence currentKeySequence() const;
    void setCurrentKeySequence(const QKeySequence &sequence);

    bool isRecording() const;

    bool modifierOnlyAllowed() const;
    void setModifierOnlyAllowed(bool allowed);
    bool modifierlessAllowed() const;
    void setModifierlessAllowed(bool allowed);
    bool multiKeyShortcutsAllowed() const;
    void setMultiKeyShortcutsAllowed(bool allowed);

    // The pause after the last key that ends a multi-key sequence, in milliseconds.
    static int multiKeyTimeout();

public Q_SLOTS:
    // Does nothing, with a warning, without a window.
    void startRecording();
    void cancelRecording();

Q_SIGNALS:
    void windowChanged();
    void currentKeySequenceChanged();
    void recordingChanged();
    void modifierOnlyAllowedChanged();
    void modifierlessAllowedChanged();
    void multiKeyShortcutsAllowedChanged();
    // A recording ended with `keySequence`; isRecording is already false.
    void gotKeySequence(const QKeySequence &keySequence);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class YKeySequenceRecorderPrivate;
    std::unique_ptr<YKeySequenceRecorderPrivate> d;
};
