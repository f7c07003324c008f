#pragma once

#include "Z41907_QX55210/platform/base/Export.h"
#include "Z41907_QX55210/platform/ui/Form.h"

#include <QKeySequence>
#include <functional>
#include <vector>

class QAction;
class QFrame;
class QMenu;
class QToolBar;
class QToolButton;
class QVBoxLayout;

namespace plant {

// The toolbar form: the white toolbar panel at the top (Panel_ToolBar with Panel_TopToolBar,
// ToolBar1 and Bevel_Panel) above the client area where each screen puts its controls.
// Caption "<Inserir um Título>", centred on the screen.
class Z41907_QX55210_EXPORT TF_Global_Form5 : public platform::Form {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* owner = nullptr,
                             const QString& name = QStringLiteral("F_Global_Form5"));

    QFrame* Panel_ToolBar;
    QWidget* Panel_TopToolBar;
    QToolBar* ToolBar1;
    QWidget* Panel_Separator_1;
    QFrame* Bevel_Panel;

    // Where the screen's own controls go.
    QWidget* ClientArea() const { return client_; }
    QVBoxLayout* ClientLayout() const { return clientLayout_; }

    // A toolbar button (70 by 26) with its caption and hint.
    QToolButton* AddButton(const QString& name, const QString& caption, const QString& hint);
    // A divider on the toolbar.
    QAction* AddDivider(const QString& name);
    // An item of a popup menu whose shortcut works while the form has the keys.
    static QAction* AddMenuItem(QMenu* menu, const QString& name, const QString& caption,
                                const QKeySequence& shortcut, std::function<void()> onClick);
    // A popup menu. The form's own menu (FormWide) is shown on the form's context menu and its
    // shortcuts work wherever the focus is on the form; a control's menu only holds items.
    QMenu* AddPopupMenu(const QString& name, bool formWide = true);

protected:
    // Runs the enabled menu item of the form whose shortcut is the key; the key is then 0.
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;
    // Runs an event handler the way every click does: an error goes to the application's handler.
    static void Click(QToolButton* button, std::function<void()> handler);

    // Buttons and dividers added later go before this button (the exit button stays last).
    void KeepLast(QToolButton* button);

private:
    QAction* lastItem_ = nullptr;
    QWidget* client_;
    QVBoxLayout* clientLayout_;
    std::vector<QMenu*> formMenus_;
};

} // namespace plant
