/*
 * Runs the store, destination, label language and entity lookups on a header row, steered by one
 * of two constant rule tables. A lookup button goes through LookUp, which opens the search dialog
 * and hands a chosen value to a small callback; that callback stores the code and then calls the
 * caller's exit function. The Check methods take the code already entered, find its row and either
 * fill the descriptive fields or report the refusal. Store and destination refusals end in EAbort,
 * so their messages, field clearing and focus moves must come before it. HeaderLookup holds only
 * references, to the rules, the header pointer and the list pointer.
 */
#include "receiving/detail/HeaderLookup.h"

#include "core/DataBaseAlias.h"
#include "core/U_VORKA.h"
#include "devices/U_Mensagem_Expedicao.h"
#include "framework/U_MensagemPadrao.h"
#include "framework/U_PesquisaGlobal5.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Text.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "receiving/detail/ReceivingList.h"

#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

namespace plant {

// Where the two forms differ on purpose: the receiving detail reads the destination view with
// the chamber rule bound and refuses a held 0; the stock-return detail reads the destination
// table with the rule as text, finds store and language through BuscaValor, and its lookup
// buttons do nothing while disabled.
const HeaderLookupRules kReceivingHeaderLookup{
    .lookupNeedsEnabledButton = false,
    .storeSearch = "SELECT /*PRG #315*/ a.nome \"Nome\", a.codigo_almoxarifado \"Código\"\n"
                   "  FROM vorka_mat.v_almoxarifado a\n"
                   " WHERE a.codigo_empresa = :codigo_empresa",
    .storeBlank = BlankStoreCode::Null,
    .storeName = StoreNameSource::BoundQuery,
    .storeCheck = "SELECT /*PRG #315*/ a.nome FROM vorka_mat.v_almoxarifado a\n"
                  " WHERE a.codigo_almoxarifado = :codigo_almoxarifado\n"
                  "   AND a.codigo_empresa = :codigo_empresa",
    .destinationSearch =
        "SELECT /*PRG #315*/ d.descricao \"Descrição\", d.codigo_destino \"Código\"\n"
        "  FROM vorka_ven.v_destino_recepcao_produto_mat d\n"
        " WHERE d.ativo = 1\n"
        "   AND ((:camara = 1 AND d.id_camara IS NOT NULL) OR (:camara <> 1 AND d.id_camara IS NULL))",
    .destinationCheck =
        "SELECT /*PRG #315*/ d.descricao, d.codigo_destino, d.id_destino_recepcao_produto\n"
        "  FROM vorka_ven.v_destino_recepcao_produto_mat d\n"
        " WHERE d.codigo_destino = :codigo_destino\n"
        "   AND d.ativo = 1\n"
        "   AND ((:camara = 1 AND d.id_camara IS NOT NULL) OR (:camara <> 1 AND d.id_camara IS NULL))",
    .chamber = ChamberRule::BoundParameter,
    .destinationUnknown = "Destino Inválido !",
    .zeroDestinationRefused = true,
    .languageSearch = "SELECT /*PRG #315*/ i.descricao \"Descrição\", i.id_idioma \"Código\"\n"
                      "  FROM vorka_pcp.idioma i",
    .languageName = LanguageSource::BoundQuery,
    .languageCheck = "SELECT /*PRG #315*/ i.descricao FROM VORKA_PCP.IDIOMA i WHERE i.ID_IDIOMA = :id",
    .languageMessage = LanguageMessage::Standard,
    .unknownLanguageClearsText = false,
};

// The null storeCheck and languageCheck match the BuscaValor choices beside them: findStoreName
// and findLanguageName return before reading either one. Switching a source to BoundQuery means
// supplying its statement too. Both destination statements must end inside their WHERE clause,
// because chamberCondition appends its text straight after them; an ORDER BY at the end would
// break the SQL.
const HeaderLookupRules kStockReturnHeaderLookup{
    .lookupNeedsEnabledButton = true,
    .storeSearch = "SELECT /*PRG #000*/ a.nome \"Nome\", a.codigo_almoxarifado \"Código\"\n"
                   "  FROM vorka_mat.v_almoxarifado a\n"
                   " WHERE a.codigo_empresa = :codigo_empresa",
    .storeBlank = BlankStoreCode::TrimmedText,
    .storeName = StoreNameSource::BuscaValor,
    .storeCheck = nullptr,
    .destinationSearch = "SELECT /*PRG #000*/ descricao \"Descrição\", codigo_destino \"Código\"\n"
                         "  FROM vorka_ven.destino_recepcao_produto\n"
                         " WHERE ativo = 1",
    .destinationCheck = "SELECT /*PRG #000*/ id_destino_recepcao_produto, codigo_destino, descricao\n"
                        "  FROM vorka_ven.destino_recepcao_produto\n"
                        " WHERE codigo_destino = :codigo_destino\n"
                        "   AND ativo = 1",
    .chamber = ChamberRule::TextCondition,
    .destinationUnknown = "ATENÇÃO! Destino não localizado. Por favor verifique.",
    .zeroDestinationRefused = false,
    .languageSearch = "SELECT /*PRG #000*/ descricao \"Descrição\", id_idioma \"Código\"\n"
                      "  FROM vorka_pcp.idioma",
    .languageName = LanguageSource::BuscaValorWhenNumber,
    .languageCheck = nullptr,
    .languageMessage = LanguageMessage::Shipping,
    .unknownLanguageClearsText = true,
};

namespace {

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");
const QString kIdiomaDesconhecido = QStringLiteral("Idioma informado não encontrado!");
constexpr int kFonteIdioma = 25;

// The chamber rule as text: destinations with a chamber, or without one.
const QString kCamaraPermitida = QStringLiteral(" AND ID_CAMARA IS NOT NULL");
const QString kCamaraProibida = QStringLiteral(" AND ID_CAMARA IS NULL");

// Header fields emptied together when a destination code finds no row, so no description or id of
// an earlier destination stays beside a refused code.
const char* const kDestinoCampos[] = {"DESCRICAO_DESTINO_RECEPCAO", "CODIGO_DESTINO",
                                      "ID_DESTINO_RECEPCAO_PRODUTO"};

} // namespace

void HeaderError(const QString& text) {
    platform::MessageDlg(text, platform::MsgDlgType::Error, platform::mbOK);
}

void HeaderWarning(const QString& text) {
    platform::MessageBox(text, kAdvertencia, platform::MB_OK | platform::MB_ICONWARNING);
}

// CheckStore dereferences its optional name, and CheckDestination reads the query's row, right
// after the branch that calls this. Both rely on it not returning.
void AbortHeaderCheck() {
    throw platform::EAbort();
}

// Parameters are set between adding the SQL and opening it. Binding goes by name, so each map key
// must match a parameter of the statement, and the order of the map does not matter. The caller
// owns the query and must keep it alive while reading its fields.
std::unique_ptr<platform::Query> OpenBoundQuery(const QString& sql, const QVariantMap& values) {
    auto q = std::make_unique<platform::Query>(kDataBase);
    q->SQL().Add(sql);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        q->ParamByName(it.key()).SetValue(it.value());
    q->Open();
    return q;
}

QVariant OpenHeaderSearch(const HeaderSearch& search) {
    return F_PesquisaGlobal5()->Open(search.sql, search.values, search.result, search.field, search.op,
                                     pgStyle::pgWordSearch, QString());
}

QVariant ListParameter(const ReceivingList* list, const char* column) {
    const platform::Query* parametros = list ? list->ReceivingParameters() : nullptr;
    // The tests run in this order so that a missing query is not dereferenced and a closed one is
    // not asked for its rows.
    if (!parametros || !parametros->Active() || parametros->IsEmpty())
        return {};
    // FindField gives null for an unknown column, which the next line turns into a Null value.
    const platform::Field* f = parametros->FindField(QString::fromLatin1(column));
    return f ? f->Value() : QVariant();
}

QVariant ListCompany(const ReceivingList* list) {
    return list ? list->SelectedCompany() : EmpresaAtual();
}

void ClearField(platform::Field& field) {
    if (!field.IsNull())
        field.Clear();
}

// A named static object, because the constructor's default argument is bound to a reference that
// is kept. A plain nullptr default would create a temporary pointer that is gone once construction
// ends, leaving list_ dangling.
ReceivingList* const HeaderLookup::noList_ = nullptr;

// Keeps references to the pointers themselves, so a header or list assigned later is seen without
// rebuilding this object. The pointer variables and the rules must therefore outlive it, and
// passing a temporary pointer would leave a dangling reference.
HeaderLookup::HeaderLookup(const HeaderLookupRules& rules, platform::Query* const& header,
                           ReceivingList* const& list)
    : rules_(rules), header_(header), list_(list) {}

// Gives a missing header a readable exception. Methods that should do nothing without a header
// test for it first, through Editing() or header_ directly.
platform::Query& HeaderLookup::Header() const {
    if (!header_)
        throw platform::Exception(QStringLiteral("Recepção não informada."));
    return *header_;
}

platform::Field& HeaderLookup::HeaderField(const QString& name) const {
    return Header().FieldByName(name);
}

// False without a header, so FillEntityName and CheckStore return quietly instead of reaching the
// exception in Header().
bool HeaderLookup::Editing() const {
    return header_ && (header_->State() == platform::DataSetState::dsEdit ||
                       header_->State() == platform::DataSetState::dsInsert);
}

// Calls choose before returning and does not keep it. The lambdas passed in capture the caller's
// exit by reference, so deferring the call would leave them with a dangling reference.
void HeaderLookup::LookUp(QToolButton* button, QWidget* edit, const HeaderSearch& search,
                          const std::function<void(const QVariant&)>& choose) const {
    if (rules_.lookupNeedsEnabledButton && !button->isEnabled())
        return;
    edit->setFocus(Qt::OtherFocusReason);
    const QVariant chosen = OpenHeaderSearch(search);
    // A cancelled search leaves the stored code as it was, and the exit function does not run.
    if (chosen.isNull())
        return;
    choose(chosen);
}

// ---- entity ----

void HeaderLookup::FillEntityName() const {
    if (!Editing())
        return;
    HeaderField(QStringLiteral("Nome Entidade"))
        .SetValue(BuscaValor(QStringLiteral("VORKA_VEN.ENTIDADE"), QStringLiteral("NOME"),
                             QStringLiteral("CODIGO_ENTIDADE"), QString(),
                             HeaderField(QStringLiteral("Código Entidade")).Value()));
}

// ---- store ----

void HeaderLookup::LookUpStore(QToolButton* button, QWidget* edit, const std::function<void()>& exit) const {
    LookUp(button, edit,
           {QString::fromUtf8(rules_.storeSearch), {{QStringLiteral("codigo_empresa"), ListCompany(list_)}}},
           [this, &exit](const QVariant& codigo) {
               // The code is stored before exit runs, so that a check started there reads the
               // newly chosen code and not the previous one.
               HeaderField(QStringLiteral("Código Almoxarifado")).SetValue(codigo);
               exit();
           });
}

// An empty optional means that no store was found. The two sources differ for a store whose name
// is null: BuscaValor's null counts as not found, while the bound query returns a filled optional
// holding a null value, which CheckStore accepts.
std::optional<QVariant> HeaderLookup::findStoreName(const platform::Field& code) const {
    if (rules_.storeName == StoreNameSource::BuscaValor) {
        // The company is the list's own number, never operator text.
        const QVariant nome =
            BuscaValor(QStringLiteral("vorka_mat.v_almoxarifado"), QStringLiteral("Nome"),
                       QStringLiteral("Codigo_Almoxarifado"),
                       QStringLiteral("CODIGO_EMPRESA = ") + QString::number(ListCompany(list_).toLongLong()),
                       code.Value());
        return nome.isNull() ? std::nullopt : std::optional<QVariant>(nome);
    }
    auto q = OpenBoundQuery(QString::fromUtf8(rules_.storeCheck),
                            {{QStringLiteral("codigo_almoxarifado"), code.Value()},
                             {QStringLiteral("codigo_empresa"), ListCompany(list_)}});
    return q->IsEmpty() ? std::nullopt : std::optional<QVariant>(q->Fields(0).Value());
}

void HeaderLookup::CheckStore() const {
    if (!Editing())
        return;
    platform::Field& codigo = HeaderField(QStringLiteral("Código Almoxarifado"));
    // A code of only spaces shows the difference: TrimmedText treats it as blank and just clears
    // the description, while Null sends it on to findStoreName. Neither path clears the code field
    // here.
    const bool vazio = rules_.storeBlank == BlankStoreCode::Null
                           ? codigo.IsNull()
                           : platform::Trim(codigo.AsString()).isEmpty();
    if (vazio) {
        ClearField(HeaderField(QStringLiteral("Descrição Almoxarifado")));
        return;
    }
    const std::optional<QVariant> nome = findStoreName(codigo);
    if (!nome) {
        // The message comes first, then both fields are cleared, then the abort. Nothing after the
        // throw would run, so any further cleanup belongs above it.
        HeaderError(QStringLiteral("Atenção! Almoxarifado não cadastrado ou inativo no sistema! "));
        ClearField(codigo);
        ClearField(HeaderField(QStringLiteral("Descrição Almoxarifado")));
        AbortHeaderCheck();
    }
    HeaderField(QStringLiteral("Descrição Almoxarifado")).SetValue(*nome);
}

// ---- destination ----

QString HeaderLookup::chamberCondition(int camara) const {
    // Counterpart of chamberValues: under either rule exactly one of the two yields something, so
    // callers use both without asking which rule applies. Returning text here as well as a bound
    // value would apply the condition twice.
    if (rules_.chamber == ChamberRule::BoundParameter)
        return {};
    // Only 1 selects destinations with a chamber; 0, 2 or another number selects those without.
    // The constants begin with a space because they are joined directly to the end of the
    // statement.
    return camara == 1 ? kCamaraPermitida : kCamaraProibida;
}

QVariantMap HeaderLookup::chamberValues(int camara) const {
    // The text-rule statements have no :camara parameter, so no value may be offered for binding.
    if (rules_.chamber == ChamberRule::TextCondition)
        return {};
    return {{QStringLiteral("camara"), camara}};
}

void HeaderLookup::LookUpDestination(QToolButton* button, QWidget* edit, int camara,
                                     const std::function<void()>& exit) const {
    // With the text rule and camara 1, the statement ends "WHERE ativo = 1 AND ID_CAMARA IS NOT
    // NULL" and the map is empty. With the bound rule the statement is unchanged and the map holds
    // camara = 1.
    LookUp(button, edit,
           {QString::fromUtf8(rules_.destinationSearch) + chamberCondition(camara), chamberValues(camara)},
           [this, &exit](const QVariant& codigo) {
               HeaderField(QStringLiteral("CODIGO_DESTINO")).SetValue(codigo);
               exit();
           });
}

// Asks only for a header, not for Editing() as CheckStore does.
void HeaderLookup::CheckDestination(QWidget* edit, int camara) const {
    if (!header_)
        return;
    platform::Field& codigo = HeaderField(QStringLiteral("CODIGO_DESTINO"));
    // Null and 0 both mean no destination, and clear the description and id but leave the code
    // itself alone. A held 0 therefore remains in the field, which lets the next test tell it from
    // null.
    if (codigo.IsNull() || codigo.AsFloat() == 0) {
        ClearField(HeaderField(QStringLiteral("DESCRICAO_DESTINO_RECEPCAO")));
        ClearField(HeaderField(QStringLiteral("ID_DESTINO_RECEPCAO_PRODUTO")));
        // Null passes quietly under both rule tables. A held 0 passes quietly for the stock return
        // but is refused for receiving.
        if (rules_.zeroDestinationRefused && !codigo.IsNull()) {
            HeaderWarning(QStringLiteral("Obrigatório informar um destino para recepcionar Matéria-Prima!"));
            edit->setFocus(Qt::OtherFocusReason);
            AbortHeaderCheck();
        }
        return;
    }
    // For code 7 and camara 1, the bound rule gives the values camara = 1 and codigo_destino = 7
    // with no added text; the text rule gives codigo_destino = 7 alone and appends the chamber
    // condition.
    QVariantMap valores = chamberValues(camara);
    valores.insert(QStringLiteral("codigo_destino"), codigo.Value());
    auto q = OpenBoundQuery(QString::fromUtf8(rules_.destinationCheck) + chamberCondition(camara), valores);
    if (q->IsEmpty()) {
        HeaderError(QString::fromUtf8(rules_.destinationUnknown));
        for (const char* nome : kDestinoCampos)
            ClearField(HeaderField(QString::fromLatin1(nome)));
        // Focus returns to the edit before the abort, since the throw skips whatever follows.
        edit->setFocus(Qt::OtherFocusReason);
        AbortHeaderCheck();
    }
    HeaderField(QStringLiteral("DESCRICAO_DESTINO_RECEPCAO"))
        .SetValue(q->FieldByName(QStringLiteral("descricao")).Value());
    // The code is written back from the row found, so that code, description and id all come from
    // the same record.
    codigo.SetValue(q->FieldByName(QStringLiteral("codigo_destino")).Value());
    HeaderField(QStringLiteral("ID_DESTINO_RECEPCAO_PRODUTO"))
        .SetValue(q->FieldByName(QStringLiteral("id_destino_recepcao_produto")).Value());
}

// ---- label language ----

void HeaderLookup::LookUpLanguage(QToolButton* button, QLineEdit* edit,
                                  const std::function<void()>& exit) const {
    // The language code lives in the edit and not in a header field, so the callback sets text and
    // needs no header. The search has no parameters, hence the empty map.
    LookUp(button, edit, {QString::fromUtf8(rules_.languageSearch), {}}, [edit, &exit](const QVariant& id) {
        edit->setText(id.toString());
        exit();
    });
}

std::optional<QString> HeaderLookup::findLanguageName(const QString& code) const {
    if (rules_.languageName == LanguageSource::BuscaValorWhenNumber) {
        bool numero = false;
        const double id = code.toDouble(&numero);
        // Text such as "12a" fails the conversion, so BuscaValor is not called and the language
        // counts as unknown.
        const QVariant descricao =
            numero ? BuscaValor(QStringLiteral("VORKA_PCP.IDIOMA"), QStringLiteral("DESCRICAO"),
                                QStringLiteral("ID_IDIOMA"), QString(), id)
                   : QVariant();
        // An empty description counts as unknown here, while the bound query below accepts a row
        // whatever its description holds.
        if (descricao.isNull() || descricao.toString().isEmpty())
            return std::nullopt;
        return descricao.toString();
    }
    auto q =
        OpenBoundQuery(QString::fromUtf8(rules_.languageCheck), {{QStringLiteral("id"), code.toDouble()}});
    if (q->IsEmpty())
        return std::nullopt;
    return q->Fields(0).AsString();
}

// An unknown language only brings a message: the typed code stays in the edit and there is no
// abort, so the caller carries on, unlike after a refused store or destination.
void HeaderLookup::CheckLanguage(const QLineEdit* edit, QLabel* description) const {
    const QString texto = platform::Trim(edit->text());
    if (texto.isEmpty()) {
        description->setText(QStringLiteral("< Nenhum >"));
        return;
    }
    const std::optional<QString> nome = findLanguageName(texto);
    if (nome) {
        description->setText(*nome);
        return;
    }
    // Cleared before the message window is called. Where the rule is off, the label keeps the
    // description it showed before.
    if (rules_.unknownLanguageClearsText)
        description->clear();
    if (rules_.languageMessage == LanguageMessage::Shipping)
        MostraMensagemExpedicao(kIdiomaDesconhecido, kFonteIdioma);
    else
        ExibeMensagemPadrao(kIdiomaDesconhecido, kFonteIdioma, false);
}

} // namespace plant
