#pragma once

#include "framework/C_Global_Form5.h"

#include <QPointer>
#include <functional>
#include <vector>

namespace platform {
class Query;
}

namespace plant {

// What read-only mode changed on one component, to be put back.
struct TSavedObject {
    QPointer<QObject> SavedObject;
    QString SavedClass;
    bool Enabled = true;
    int ReadOnly = 0; // a grid's edit triggers before it was made read-only
};

// The base of the record-editing screens. The list hands over its cached-update query
// positioned on a row; the form inserts, edits, shows or deletes that row and saves it in
// one transaction of the query's database. Users without the update right get the form
// read-only; rights are checked again where each action happens.
class TF_DetailGrid5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    static constexpr int kMaxSavedObjects = 512;

    explicit TF_DetailGrid5(QWidget* owner = nullptr, const QString& name = QStringLiteral("F_DetailGrid5"));

    QToolButton* B_Novo;
    QToolButton* B_Grava;
    QToolButton* B_Sair;
    QAction* Template_Separator1;
    QAction* Template_Separator2;
    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Grava1;
    QAction* N1;
    QAction* Sair1;
    QMenu* PopupMenu2;
    QAction* Adiciona1;
    QAction* Modifica1;
    QAction* Exclui1;

    platform::Query* MainTable = nullptr;
    int ButtonResult = 0;
    QWidget* FirstTabField = nullptr;
    // Runs inside the save or delete transaction after the updates were applied (True for a
    // delete).
    std::function<void(bool Excluir)> OnCommit;
    std::function<void()> OnCancel;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

    virtual void NovoRegistro(platform::Query& MTable);
    virtual void AlteraRegistro(platform::Query& MTable);
    virtual void ConsultaRegistro(platform::Query& MTable);
    virtual void ExcluiRegistro(platform::Query& MTable, bool Pergunta, int Retorno);
    virtual void Novo();
    virtual void Altera();
    virtual void Grava();
    virtual void Cancela();
    void ExecutaOnExit();

    virtual void B_NovoClick();
    virtual void B_GravaClick();
    virtual void B_SairClick();
    void CliqueTitulo(platform::Query& query, const QString& fieldName);

    // The form's texts in the active language.
    QString IDS_0() const;
    QString IDS_1() const;
    void ApplyLanguage(int language);
    int SavedObjectsCount() const { return static_cast<int>(savedObjects_.size()); }

protected:
    void showEvent(QShowEvent* event) override;
    // Runs after the form's show handler each time it is shown; turns the form read-only
    // when asked.
    virtual void FormActivate();
    void FormClose(platform::CloseAction& action) override;
    void FormKeyPress(QChar& key) override;

private:
    void readRights();
    void saveObjects();
    void restoreObjects();
    bool insertingNewRow() const;
    [[noreturn]] static void refuse(const QString& action);

    std::vector<TSavedObject> savedObjects_;
    bool SaveObjectsNow = false;
    bool showHandlerSaved_ = false;
    int language_ = 1;
};

} // namespace plant
