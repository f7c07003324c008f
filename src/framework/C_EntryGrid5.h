#pragma once

#include "framework/C_Global_Form5.h"
#include "framework/U_FiltroGlobal2.h"

#include <memory>

class QTableView;

namespace platform {
class DataSource;
class Query;
class UpdateSQL;
} // namespace platform

namespace plant {

// The base of the browse lists: a grid over the main query with new, alter, delete, locate,
// filter, print and exit, the buttons following the user's rights and the current row. The
// filter criteria are remembered until the list closes.
class TF_EntryGrid5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget* owner = nullptr, const QString& name = QStringLiteral("F_EntryGrid5"));
    ~TF_EntryGrid5() override;

    QToolButton* B_Novo;
    QToolButton* B_Altera;
    QToolButton* B_Exclui;
    QToolButton* B_Localiza;
    QToolButton* B_Pesquisa_Principal;
    QToolButton* B_Filtro;
    QToolButton* B_Print;
    QToolButton* B_Sair;
    QMenu* PopupMenu1;
    QAction* Novo1;
    QAction* Altera1;
    QAction* Exclui1;
    QAction* Filtro1;
    QAction* Imprime1;
    QAction* Sair1;

    // The list's query (alias "Data_Base", cached updates) with its update object and data
    // source; subclasses give it its text and update statements.
    std::unique_ptr<platform::Query> MainTable;
    std::unique_ptr<platform::UpdateSQL> UPD_MainTable;
    platform::DataSource* DS_MainTable;
    // The remembered criteria.
    TCriterios Q_Criterio_Filtro2;

    // The grids the print button lists (the first one set): a data grid, a table view, a
    // banded view.
    QTableView* Grid = nullptr;
    QTableView* cxGridTV = nullptr;
    QTableView* cxGridBandTV = nullptr;
    QString Log_Vorka;

    bool NO_Insert() const { return noInsert_; }
    bool NO_Update() const { return noUpdate_; }
    bool NO_Delete() const { return noDelete_; }

    void Ativa_Desativa_Botoes();
    virtual void B_SairClick();
    virtual void B_PrintClick();
    virtual void B_FiltroClick();
    virtual void B_LocalizaClick();
    virtual void B_NovoClick() {}
    virtual void B_AlteraClick() {}
    virtual void B_ExcluiClick() {}
    // Title click on the main grid: ordered ascending by the column's field.
    void CliqueTitulo(const QString& fieldName);
    // Title click on a table view: descending when the column is sorted ascending, else
    // ascending.
    void CliqueTituloCxGrid(QTableView& view, int column);

    // The list's caption in the listing title: "Listagem " and the caption.
    QString IDS_0() const;
    void ApplyLanguage(int language);

protected:
    void FormShow() override;
    void FormClose(platform::CloseAction& action) override;
    void FormKeyPress(QChar& key) override;

private:
    bool noInsert_ = false;
    bool noUpdate_ = false;
    bool noDelete_ = false;
    int language_ = 1;
};

} // namespace plant
