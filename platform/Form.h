#pragma once
#include <QColor>
#include <QHash>
#include <QSet>
#include <QWidget>

class QEventLoop;

// A window of the program: a top-level widget with a client size, a vertical
// gradient background and, for working windows, the centred `panContainer`
// that holds every control at a fixed position.
//
// Persistent windows are created once without an owner and shown/hidden;
// per-use windows are created with their opener as owner and run with showModal().
class Form : public QWidget
{
    Q_OBJECT
public:
    explicit Form(QWidget *owner = nullptr);
    ~Form() override;

    void setCaption(const QString &caption) { setWindowTitle(caption); }
    void setClientSize(int w, int h);
    void setGradient(const QColor &top, const QColor &bottom);
    void setOpenMaximized(bool on) { m_openMaximized = on; }
    void setCenterOnOwner(bool on) { m_centerOnOwner = on; }
    // Centred on the screen when first shown.
    void setCenterOnScreen(bool on) { m_centerOnScreen = on; }

    // Creates the centred container panel (objectName `panContainer`).
    QWidget *createContainer(int w, int h);
    QWidget *container() const { return m_container; }

    // show() shows the window as its design says (maximised for working
    // windows), raised and active; hide() hides it.
    void setVisible(bool visible) override;
    // Shows the window modally and returns when it has closed.
    void showModal();
    bool isModalRunning() const { return m_loop != nullptr; }

    // Binds the events of the window's controls to its handlers by name, as a
    // window designer does: the handler of event E of control C is the slot
    // named C + E (btnSalvaClick, txtNomeKeyDown(int), cmdEsportaMouseMove).
    // Events: Click, DblClick, Change, KeyDown, KeyUp, Enter, Exit, MouseMove,
    // MouseDown, MouseUp, each raised only by the kinds of control that have
    // it. A handler takes no parameter, or the key (int) of KeyDown and KeyUp.
    // Every handler runs through Handler::run. A handler shared by several
    // controls is bound to the control it is named after and connected to the
    // others by hand (Handler::connect).
    void bindHandlers();
    // Every slot shaped like a handler (C + E) that bindHandlers() left
    // unconnected, with the reason: no control C, a control C that raises no
    // E, parameters the binder does not pass, or a second handler (an
    // overload) of an event already bound. Nothing would ever call such a
    // handler, so tests expect none. The window's own events (Form + E) are
    // wired by the window itself and not counted.
    QStringList unboundHandlers() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

    // Called once for every showing by the program (show(), showModal()),
    // after the window is placed; not when the system shows it again, as on
    // restoring it from the task bar. The default does nothing.
    virtual void FormShow() {}
    // Called when the window is closed by the user or by close(); the default
    // just lets it close. Persistent windows route elsewhere here.
    virtual void FormClose() {}

    // A window class that serves several designs declares the handlers of
    // every design; a control that this instance's design leaves out, on
    // purpose, is named here so that its handler does not count as misspelt.
    virtual bool leftOutByDesign(const QString &control) const
    {
        Q_UNUSED(control);
        return false;
    }

private:
    QColor m_top = Qt::white;
    QColor m_bottom = Qt::white;
    bool m_gradient = false;
    bool m_openMaximized = false;
    bool m_centerOnOwner = false;
    bool m_centerOnScreen = false;
    bool m_placed = false;
    QWidget *m_container = nullptr;
    QEventLoop *m_loop = nullptr;
    // What bindHandlers() did: the handlers it connected, by name, and the
    // signatures it refused, with the reason.
    QSet<QString> m_bound;
    QHash<QString, QString> m_refused;
};
