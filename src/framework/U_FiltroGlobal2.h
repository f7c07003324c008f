#pragma once

#include "framework/C_Global_Form5.h"
#include "platform/data/FieldType.h"

#include <QVariant>
#include <vector>

class QComboBox;
class QGridLayout;
class QLineEdit;

namespace platform {
class Query;
}

namespace plant {

// One criterion of the filter dialog.
struct TCriterio {
    QString CONECTOR; // "E" or "OU"
    QString CAMPO;
    QString OPERADOR;
    QString VALOR1;
    QString VALOR2;
};
using TCriterios = std::vector<TCriterio>;

// A value bound to a parameter by name, with the type it is bound as.
struct TValorFiltro {
    QString name;
    platform::FieldType type;
    QVariant value;
};
using TValoresFiltro = std::vector<TValorFiltro>;

// A condition built from the criteria: the lines of the WHERE clause and the values to bind.
struct TCondicaoFiltro {
    QStringList lines;
    TValoresFiltro values;
};

// The filter dialog: the operator lists criteria (connector, column, operator, one or two
// values) and the dialog appends them to the list's query as a condition. The values are
// always bound as parameters, never written into the statement.
class TF_FiltroGlobal2 : public TF_Global_Form5 {
    Q_OBJECT
public:
    static const QStringList kOperadores;

    explicit TF_FiltroGlobal2(QWidget* owner = nullptr);

    QToolButton* B_OK;
    QToolButton* B_Cancela;
    QToolButton* DBNavigator1Insert;
    QToolButton* DBNavigator1Delete;

    bool OK = false;

    // The criteria shown (Q_Criterio) and the current one.
    TCriterios& Q_Criterio() { return criterios_; }
    void SetCriterios(const TCriterios& criterios);
    int CurrentRow() const { return current_; }
    void SetCurrentRow(int row);
    // The widgets of a row: connector, column, operator, first and second value.
    QComboBox* DBComboBox3(int row) const;
    QComboBox* DBComboBox1(int row) const;
    QComboBox* DBComboBox2(int row) const;
    QLineEdit* DBEdit1(int row) const;
    QLineEdit* DBEdit2(int row) const;

    // Filters MTable with the criteria the operator confirms; OK tells whether it did.
    void Filtro(platform::Query& MTable);

    void B_OK1Click();
    void B_Cancela1Click();
    // A new criterion after the current one, with connector "E", operator "IGUAL" and the
    // first column.
    void InsereCriterio();
    void ExcluiCriterio();
    void Q_CriterioAfterInsert(TCriterio& criterio) const;
    void DBEdit1Click(int row);
    void DBEdit2Click(int row);
    void DBComboBox2Change(int row);

    // The condition of the criteria on a query's columns. Raises EAbort after the invalid-
    // date box; an unknown column or operator raises EConvertError.
    static TCondicaoFiltro MontaCondicao(const TCriterios& criterios, const platform::Query& MTable);

private:
    void rebuildRows();
    void addRowWidgets(int row);
    bool TestaCriterio(const QStringList& lines, const platform::Query& MTable, const TValoresFiltro& values);

    TCriterios criterios_;
    int current_ = -1;
    QStringList campos_;
    QString CampoDefault;
    QWidget* rowsPanel_;
    QGridLayout* rowsLayout_;
};

// The filter dialog in use.
extern TF_FiltroGlobal2* F_FiltroGlobal2;

} // namespace plant
