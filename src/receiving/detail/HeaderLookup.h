#pragma once

#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QToolButton;
class QWidget;

namespace platform {
class Field;
class Query;
} // namespace platform

namespace plant {

class ReceivingList;

// The header lookups the receiving detail and the stock-return detail share: the store, the
// destination with the station's chamber rule, the label language and the entity's name, with
// what both forms read of the list (its company and receiving parameters) and of the header
// row. Each form has one row of HeaderLookupRules (kReceivingHeaderLookup,
// kStockReturnHeaderLookup) for where the two differ; the flow (order of checks, messages, fields
// cleared, focus moves, aborts) is the same for both.

// How a form finds the name of a store code.
enum class StoreNameSource {
    BoundQuery, // the view read with the code and the list's company bound
    BuscaValor, // BuscaValor with "CODIGO_EMPRESA = " and the list's company as condition
};

// When a store code counts as blank.
enum class BlankStoreCode {
    Null,        // the field is null
    TrimmedText, // the field's text is empty once trimmed
};

// How the station's chamber rule reaches the destination statements.
enum class ChamberRule {
    BoundParameter, // :camara, the station's value, in the statement's own condition
    TextCondition,  // " AND ID_CAMARA IS NOT NULL" when it is 1, else " AND ID_CAMARA IS NULL"
};

// How a form reads a label language's description.
enum class LanguageSource {
    BoundQuery,           // the language table read with the code as a bound number
    BuscaValorWhenNumber, // BuscaValor with the code as a number; text that is no number finds none
};

// Which message window tells of an unknown label language (font size 25, no error sound).
enum class LanguageMessage {
    Standard, // ExibeMensagemPadrao
    Shipping, // MostraMensagemExpedicao
};

// One form's header lookups where the two forms differ.
struct HeaderLookupRules {
    bool lookupNeedsEnabledButton; // a lookup called while its button is disabled does nothing
    const char* storeSearch;       // the store search, of the list's company (:codigo_empresa)
    BlankStoreCode storeBlank;
    StoreNameSource storeName;
    const char* storeCheck;        // BoundQuery: name by :codigo_almoxarifado and :codigo_empresa
    const char* destinationSearch; // active destinations under the chamber rule
    const char* destinationCheck;  // the destination of :codigo_destino; columns descricao,
                                   // codigo_destino and id_destino_recepcao_produto
    ChamberRule chamber;
    const char* destinationUnknown; // error box when the check finds no row
    bool zeroDestinationRefused;    // a destination holding 0 is refused with a warning box
    const char* languageSearch;
    LanguageSource languageName;
    const char* languageCheck; // BoundQuery: the description of :id
    LanguageMessage languageMessage;
    bool unknownLanguageClearsText; // an unknown language empties the description shown
};

// The receiving detail's rules and the stock-return detail's: the one table of their differences.
extern const HeaderLookupRules kReceivingHeaderLookup;
extern const HeaderLookupRules kStockReturnHeaderLookup;

// A search dialog call: statement, bound values, result column, default column and operator.
struct HeaderSearch {
    QString sql;
    QVariantMap values;
    int result = 2;
    int field = 1;
    int op = 1;
};

// A statement of the header checks opened on "Data_Base" with its values bound.
std::unique_ptr<platform::Query> OpenBoundQuery(const QString& sql, const QVariantMap& values);

// The search dialog in word-search style with no order column; Null when nothing was chosen.
QVariant OpenHeaderSearch(const HeaderSearch& search);

// A column of the list's receiving parameters; Null without a list, while its parameters hold no
// open row, or when the column is unknown.
QVariant ListParameter(const ReceivingList* list, const char* column);

// The company chosen in the list, or the current company when there is no list.
QVariant ListCompany(const ReceivingList* list);

// An error message box with an OK button.
void HeaderError(const QString& text);
// A warning message box captioned ".:: Advertência ::.".
void HeaderWarning(const QString& text);
// Stops the current action silently after a refusal's message (EAbort).
[[noreturn]] void AbortHeaderCheck();

// Clears a field that holds a value; a null field is left untouched (so that an untouched row
// does not become modified).
void ClearField(platform::Field& field);

// The header row a detail form edits (its MainTable) and the lookups on it under one form's
// rules. Every statement binds the values it takes from the header, the list or the operator.
class HeaderLookup {
public:
    // header: the form's MainTable member; list: the form's list member (null: none; without
    // one, none ever); both read at each call.
    HeaderLookup(const HeaderLookupRules& rules, platform::Query* const& header,
                 ReceivingList* const& list = noList_);

    // The header row; throws "Recepção não informada." while the form has none.
    platform::Query& Header() const;
    // A header field by name (without regard to case).
    platform::Field& HeaderField(const QString& name) const;
    // The header is being edited or inserted.
    bool Editing() const;

    // A lookup button: nothing while the rules ask for an enabled button and it is disabled;
    // otherwise the focus moves to the edit, the search opens and a chosen value goes to
    // choose (which stores it and runs the edit's exit check).
    void LookUp(QToolButton* button, QWidget* edit, const HeaderSearch& search,
                const std::function<void(const QVariant&)>& choose) const;

    // "Nome Entidade" := NOME of VORKA_VEN.ENTIDADE for "Código Entidade", while the header is
    // being edited or inserted (Null when none).
    void FillEntityName() const;

    // The store search of the list's company; the code goes to "Código Almoxarifado" and exit
    // runs.
    void LookUpStore(QToolButton* button, QWidget* edit, const std::function<void()>& exit) const;
    // While editing: a blank code clears "Descrição Almoxarifado"; a code without a store of
    // the list's company is refused ("Atenção! Almoxarifado não cadastrado ou inativo no
    // sistema! "), code and description cleared, abort; otherwise the description is filled.
    void CheckStore() const;

    // The active destinations under the chamber rule (camara: the station's
    // PERMITE_ENDERECAR_CAMARA); the code goes to CODIGO_DESTINO and exit runs.
    void LookUpDestination(QToolButton* button, QWidget* edit, int camara,
                           const std::function<void()>& exit) const;
    // A code other than 0 must be an active destination under the chamber rule: none is
    // refused with the form's message, the three destination fields cleared, the focus back on
    // edit, abort; one fills description, code and id. A code of 0 or none clears description
    // and id (and, where the rules say so, a held 0 is refused with a warning).
    void CheckDestination(QWidget* edit, int camara) const;

    // The language search; the code goes into edit and exit runs.
    void LookUpLanguage(QToolButton* button, QLineEdit* edit, const std::function<void()>& exit) const;
    // A blank code shows "< Nenhum >"; a known one its description; an unknown one the
    // message window "Idioma informado não encontrado!" (font 25).
    void CheckLanguage(const QLineEdit* edit, QLabel* description) const;

private:
    QString chamberCondition(int camara) const;
    QVariantMap chamberValues(int camara) const;
    std::optional<QVariant> findStoreName(const platform::Field& code) const;
    std::optional<QString> findLanguageName(const QString& code) const;

    static ReceivingList* const noList_;

    const HeaderLookupRules& rules_;
    platform::Query* const& header_;
    ReceivingList* const& list_;
};

} // namespace plant
