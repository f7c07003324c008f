#pragma once

#include "platform/data/DataSetModel.h"
#include "platform/data/DataSource.h"
#include "platform/data/Query.h"
#include "platform/ui/Form.h"

#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class QAction;
class QComboBox;
class QLineEdit;
class QMenu;
class QRadioButton;
class QTableView;
class QToolButton;
class QWidget;

namespace plant {

enum class pgStyle { pgSingle, pgWordSearch };

// The lines of the search dialog's query around the caller's SQL: its rows as a table, the
// WHERE and ORDER BY markers where the word search and the column ordering write their
// clauses, and OrderField (trimmed, quoted) as the first ordering unless it is empty.
QStringList LinhasPesquisa(const QString& SQL, const QString& OrderField);

// How the word search compares letters: both sides in capitals, both in small letters, or as
// they are.
enum class CaixaPesquisa { Maiusculas, Minusculas, Identica };

// The search query's Lines with the word search's WHERE line in place of the one before it,
// under the WHERE marker: Coluna (quoted) compared with Operador to the search parameter,
// whose value Valor is set to the trimmed Palavra ("Iniciado", "Finalizado" and "Contendo":
// LIKE with the wildcard after, before or around it; any other operator compares with the
// word itself). Empty when Lines lacks a marker.
QStringList LinhasBuscaPalavra(QStringList lines, const QString& coluna, CaixaPesquisa caixa,
                               const QString& operador, const QString& palavra, QString& valor);

// The search dialog every lookup button opens: the caller's SQL text, whose column aliases
// are the captions, shown in a grid that the operator narrows with a word search and orders by
// clicking a column title; the value of one column of the chosen row comes back.
class TF_PesquisaGlobal5 : public platform::Form {
    Q_OBJECT
public:
    explicit TF_PesquisaGlobal5(QWidget* owner);
    ~TF_PesquisaGlobal5() override;

    // ResultField, DefaultField and DefaultOperator are 1-based; OrderField is a column name to
    // order by at start (empty for none). Answers the value of column ResultField of the chosen
    // row, or null when the operator cancels.
    QVariant Open(const QString& SQL, int ResultField, int DefaultField, int DefaultOperator, pgStyle Style,
                  const QString& OrderField);
    // The same with values bound to the named parameters of SQL (never pasted into its text);
    // they stay bound through the operator's searches and orderings.
    QVariant Open(const QString& SQL, const QVariantMap& Values, int ResultField, int DefaultField,
                  int DefaultOperator, pgStyle Style, const QString& OrderField);

    // Components.
    QWidget* Panel1;
    QLineEdit* Word_Search;
    QMenu* PopupMenu2;
    QAction* Localizar1;
    QComboBox* ComboBox1;
    QComboBox* ComboBox2;
    QRadioButton* RadioMaiuscula;
    QRadioButton* RadioMinuscula;
    QRadioButton* RadioIdentico;
    QTableView* DBGrid1;
    QToolButton* B_OK;
    QToolButton* B_Cancela;
    QToolButton* B_Localiza;
    QToolButton* B_Tabela;
    QWidget* Panel2;
    QMenu* PopupMenu1;
    QAction* Pesquisar1;
    QAction* OK1;
    QAction* Cancela1;
    platform::Query Query;
    platform::DataSource DataSource1;

    // Kept for callers; Open takes its settings from its arguments.
    int ResultField = 0;
    bool WordSearch = false;
    QWidget* TableForm = nullptr;

    // The name of the parameter that carries the search word.
    static constexpr QLatin1StringView kParametroPesquisa{"PALAVRA_PESQUISA"};

    void B_LocalizaClick();
    void B_OKClick();
    void B_CancelaClick();
    void B_SairClick();
    void B_SairClick2();
    // Orders the rows by the column of that field name (ascending), keeping the word search.
    void DBGrid1TitleClick(const QString& fieldName);

protected:
    void FormShow() override;
    void FormKeyDown(int& key, Qt::KeyboardModifiers modifiers) override;

private:
    void Reopen();
    void HideRowIdColumns();
    QString FieldNameOf(int column) const;

    platform::DataSetModel* model_;
};

// The instance created at load (nullptr before the library-wide objects exist and after LibExit).
TF_PesquisaGlobal5* F_PesquisaGlobal5();

} // namespace plant
