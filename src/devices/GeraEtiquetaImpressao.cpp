// The print step of a label: the layout row, the ZPL path and its parameter table.
#include "core/U_VORKA.h"
#include "devices/U_EtiquetaZPL.h"
#include "devices/U_GeraEtiquetaProducao.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/data/Field.h"
#include "platform/data/Query.h"

#include <cmath>

namespace plant {

namespace {

using platform::FieldType;

// Which labels a parameter serves.
enum class Alcance { Todas, NaoInterna, SoInterna };

// One named parameter of a ZPL layout's data query: its name, its type, the labels it
// serves and its value.
struct ParametroZPL {
    // Compared with the layout's declared names without regard to case. A name may occur twice in
    // the table if the two entries serve different labels, as EMPRESA does.
    const char* nome;
    // Travels beside the value into the parameter list; the value itself is not converted to it
    // here.
    FieldType tipo;
    Alcance alcance;
    // Called only for a parameter that the layout declares and the label may use, so entries that
    // query the database cost nothing otherwise.
    std::function<QVariant(TGeraEtiquetaTesteira&)> valor;
};

// QVariant has no long double, so the weights and ids are narrowed to double first; digits beyond
// a double's precision are lost.
QVariant D(long double v) {
    return QVariant(static_cast<double>(v));
}

} // namespace

QVariant TGeraEtiquetaTesteira::EmpresaDaLinha() {
    // A production line, when set, decides the company over the label's own code. If the line has
    // no row, BuscaValor answers null and that null is the result; there is no return to
    // codigoEmpresa.
    if (etiqueta.idLinhaProducao != 0)
        return BuscaValor(QStringLiteral("VORKA_PCP.LINHA_PRODUCAO"), QStringLiteral("CODIGO_EMPRESA"),
                          QStringLiteral("ID_LINHA_PRODUCAO"), QString(), D(etiqueta.idLinhaProducao));
    return etiqueta.codigoEmpresa;
}

void TGeraEtiquetaTesteira::ParametrosZPL(const QStringList& declarados, TParametrosEtiquetaList& lista) {
    // Built once, on the first call, and shared by all later ones. The functions capture nothing
    // and get the label job as an argument, so the table must stay free of values belonging to one
    // label.
    static const std::vector<ParametroZPL> tabela = {
        {"ID_LOTE_ENTRADA", FieldType::ftFloat, Alcance::Todas,
         [](auto& j) { return j.etiqueta.idLoteEntrada; }},
        {"NUMERO_CAIXA", FieldType::ftString, Alcance::Todas,
         [](auto& j) { return QVariant(j.etiqueta.numeroCaixa); }},
        {"ID_IDIOMA", FieldType::ftFloat, Alcance::Todas, [](auto& j) { return j.etiqueta.idIdioma; }},
        {"MAQUINA", FieldType::ftString, Alcance::Todas,
         [](auto&) {
             // Both sides are in upper case, so the spelling of the station's name does not
             // matter. A station without a row gives a null value, not an error.
             return BuscaValor(QStringLiteral("VORKA_PCP.PARAMETRO_BALANCA"),
                               QStringLiteral("ID_PARAMETRO_BALANCA"), QStringLiteral("upper(ESTACAO)"),
                               QString(), NomeTerminal().toUpper());
         }},
        {"DATA_IMPRESSA", FieldType::ftDateTime, Alcance::Todas,
         [](auto& j) { return QVariant(j.etiqueta.dataImpressa); }},
        {"DATA_PRODUCAO", FieldType::ftDateTime, Alcance::Todas,
         [](auto& j) { return QVariant(j.etiqueta.dataProducao); }},
        {"DATA", FieldType::ftDateTime, Alcance::Todas,
         [](auto& j) { return QVariant(j.etiqueta.dataProducao); }},
        {"PESO", FieldType::ftFloat, Alcance::Todas, [](auto& j) { return D(j.etiqueta.pesoLiquido); }},
        {"NUMERO_LOTE", FieldType::ftFloat, Alcance::Todas,
         [](auto& j) { return QVariant(j.etiqueta.numeroLote); }},
        {"DATA_VALIDADE", FieldType::ftDateTime, Alcance::Todas,
         [](auto& j) { return QVariant(j.etiqueta.dataValidade); }},
        {"QUANTIDADE", FieldType::ftFloat, Alcance::Todas,
         [](auto& j) { return QVariant(j.etiqueta.qtdPC); }},
        {"CODIGO_PRODUTO", FieldType::ftString, Alcance::Todas,
         [](auto& j) { return QVariant(j.etiqueta.codigoProduto); }},
        {"TARA_CAIXA", FieldType::ftFloat, Alcance::Todas, [](auto& j) { return D(j.etiqueta.taraCaixa); }},
        {"TARA_EMBALAGEM", FieldType::ftFloat, Alcance::Todas,
         [](auto& j) { return D(j.etiqueta.taraEmbalagem); }},
        {"PESO_BRUTO", FieldType::ftFloat, Alcance::Todas, [](auto& j) { return D(j.etiqueta.pesoBruto); }},
        {"PESO_LIQUIDO", FieldType::ftFloat, Alcance::Todas,
         [](auto& j) { return D(j.etiqueta.pesoLiquido); }},
        {"SEQUENCIAL_PRODUTO", FieldType::ftFloat, Alcance::Todas,
         [](auto& j) { return QVariant(j.etiqueta.sequencialProduto); }},
        {"CODIGO_EMPRESA", FieldType::ftFloat, Alcance::Todas, [](auto& j) { return j.EmpresaDaLinha(); }},
        {"EMPRESA", FieldType::ftFloat, Alcance::NaoInterna, [](auto& j) { return j.EmpresaDaLinha(); }},
        {"CLIENTE", FieldType::ftFloat, Alcance::Todas, [](auto& j) { return j.etiqueta.codigoCliente; }},
        {"CODIGO_FABRICA", FieldType::ftString, Alcance::Todas,
         [](auto& j) { return QVariant(j.etiqueta.codigoFabricaCodBar); }},
        {"PRODUTO_SIMILAR", FieldType::ftString, Alcance::Todas,
         [](auto& j) { return j.etiqueta.codigoProdutoSimilar; }},
        {"SEQUENCIAL_PRODUTO_SIMILAR", FieldType::ftFloat, Alcance::Todas,
         [](auto& j) { return j.etiqueta.sequencialProdutoSimilar; }},
        {"ID_CARCACA_PESAGEM", FieldType::ftFloat, Alcance::Todas,
         [](auto& j) { return j.etiqueta.idCarcacaPesagem; }},
        {"CRACHA", FieldType::ftString, Alcance::Todas, [](auto& j) { return QVariant(j.etiqueta.cracha); }},
        {"DATA_ABATE", FieldType::ftDateTime, Alcance::Todas, [](auto& j) { return j.etiqueta.dataAbate; }},
        {"EMPRESA_CONECTADA", FieldType::ftFloat, Alcance::Todas, [](auto&) { return EmpresaAtual(); }},
        {"ID_PALLET", FieldType::ftFloat, Alcance::Todas, [](auto& j) { return j.etiqueta.idPallet; }},
        {"ID_GANCHEIRA", FieldType::ftFloat, Alcance::Todas, [](auto& j) { return j.etiqueta.idGancheira; }},
        {"BANDA", FieldType::ftInteger, Alcance::Todas, [](auto& j) { return QVariant(j.etiqueta.banda); }},
        {"RASTREABILIDADE", FieldType::ftString, Alcance::Todas,
         [](auto& j) { return QVariant(j.etiqueta.rastreabilidade); }},
        {"ID_TABELA_PCP", FieldType::ftFloat, Alcance::Todas, [](auto& j) { return j.etiqueta.idTabelaPcp; }},
        {"ID_ITEM_TABELA_PCP", FieldType::ftFloat, Alcance::Todas,
         [](auto& j) { return j.etiqueta.idItemTabelaPcp; }},
        {"REPRESENTANTE", FieldType::ftInteger, Alcance::SoInterna,
         [](auto& j) { return QVariant(j.quantidadeEtiquetasInternas); }},
        {"QUANTIDADE_ETIQUETAS", FieldType::ftInteger, Alcance::SoInterna,
         [](auto& j) { return QVariant(j.quantidadeEtiquetasInternas); }},
        {"EMPRESA", FieldType::ftString, Alcance::SoInterna,
         [](auto& j) { return QVariant(j.etiqueta.codigoProduto); }},
        {"CODIGO_BARRA", FieldType::ftString, Alcance::SoInterna,
         [](auto& j) { return QVariant(j.etiqueta.codigoBarrasEtiquetaInterna); }},
    };
    // The list follows the order of the table, not that of the layout's SQL. Several names can
    // lead to one value: DATA and DATA_PRODUCAO both give dataProducao, PESO and PESO_LIQUIDO both
    // give pesoLiquido.
    for (const ParametroZPL& p : tabela) {
        // This test also picks between the two EMPRESA entries: an internal label gets the product
        // code as text, any other label the company number from EmpresaDaLinha. Without it both
        // would be added under one name.
        if ((p.alcance == Alcance::NaoInterna && etiqueta.etiquetaInterna) ||
            (p.alcance == Alcance::SoInterna && !etiqueta.etiquetaInterna))
            continue;
        const QString nome = QString::fromLatin1(p.nome);
        // Skipped before the value is worked out, so an undeclared MAQUINA or EMPRESA_CONECTADA
        // runs no query.
        if (!declarados.contains(nome, Qt::CaseInsensitive))
            continue;
        // The parameter gets the table's spelling of the name, whatever case the layout uses. The
        // list takes ownership of it.
        lista.Add(std::make_unique<TParametrosEtiqueta>(TParametrosEtiqueta{nome, p.valor(*this), p.tipo}));
    }
    // The caller's extra parameters follow the fixed ones, as text, and are not compared with the
    // declared names or with those already added. The loop starts from the first row and leaves
    // the cursor at the end; the query is not opened or closed here.
    if (platform::Query* adicionais = etiqueta.Q_ParametrosAdicionais)
        for (adicionais->First(); !adicionais->Eof(); adicionais->Next())
            lista.Add(std::make_unique<TParametrosEtiqueta>(TParametrosEtiqueta{
                adicionais->FieldByName(QStringLiteral("parametro")).AsString(),
                adicionais->FieldByName(QStringLiteral("valor")).AsString(), FieldType::ftString}));
}

// Prints the label with its main or its secondary layout. The layout row decides the path: the
// text printing, or the ZPL printing with a parameter list built from the names in the layout's
// own SQL. The result is also kept in etiquetaImpressa.
bool TGeraEtiquetaTesteira::ImprimeEtiqueta(bool Secundaria) {
    // Only the whole part counts: an id of 0.4 truncates to 0 and means there is no secondary
    // layout.
    const bool temSecundaria = std::trunc(etiqueta.idLayoutImpressaoSecundaria) > 0;
    // Nothing to print counts as success, so the caller can ask for the secondary label every
    // time. etiquetaImpressa keeps its earlier value in this case.
    if (Secundaria && !temSecundaria)
        return true;
    const double idLayout = Secundaria ? etiqueta.idLayoutImpressaoSecundaria : etiqueta.idLayoutImpressao;

    platform::Query layout(dataBaseNameThread);
    layout.SQL().Add(QStringLiteral("/*PRG #8214*/"));
    layout.SQL().Add(
        QStringLiteral("SELECT ID_LAYOUT_EXP, DESCRICAO, PREFIXO, EXTENSAO, TIPO, ID_IDIOMA, SQL, ATIVO,"));
    layout.SQL().Add(QStringLiteral("       NVL(NOVO_LAYOUT, 0) NOVO_LAYOUT"));
    layout.SQL().Add(QStringLiteral("  FROM VORKA_VEN.LAYOUT_EXP"));
    layout.SQL().Add(QStringLiteral(" WHERE ID_LAYOUT_EXP = :ID_LAYOUT"));
    layout.ParamByName(QStringLiteral("ID_LAYOUT")).SetAsFloat(idLayout);
    layout.Open();
    if (layout.IsEmpty()) {
        // A missing layout sets the stop flag of the job, since the same id would fail again for
        // the next label. The printing errors caught further down leave the flag alone.
        pararJob_ = true;
        ExibeMensagemSincronizada(QStringLiteral("Verifique a existência do Layout Informado(") +
                                      TextoIdLayout(idLayout) + QStringLiteral(")!"),
                                  20, true);
        return false;
    }
    // The NVL in the statement turns a null into 0, so a layout that was never marked takes the
    // text path. That path returns before the lock on the port is requested below.
    if (layout.FieldByName(QStringLiteral("NOVO_LAYOUT")).AsInteger() != 1) {
        etiquetaImpressa = ImprimeLayoutTexto(layout);
        return etiquetaImpressa;
    }

    // A port written directly is held by one job at a time, spooled job or not.
    std::unique_lock<std::mutex> secao = SecaoPortaDireta();
    bool impresso = false;
    try {
        platform::Query declarada(dataBaseNameThread);
        // This query is never opened. It receives the layout's SQL only so that the parameter
        // names can be read from it, which ParametrosZPL then fills.
        declarada.SQL().Add(layout.FieldByName(QStringLiteral("SQL")).AsString());
        TParametrosEtiquetaList lista;
        ParametrosZPL(declarada.Params().Names(), lista);
        // The callback holds a bare pointer to this object, so it must not be kept or run after
        // the object is gone.
        ImprimeLayoutZPL(lista, etiqueta.portaImpressora, etiqueta.sqlFixaImpressao, idLayout, QString(),
                         [this] { LiberaEscrita(); });
        impresso = true;
    } catch (const std::exception& erro) {
        // The port is released before the message, so that other jobs need not wait while it is
        // shown. The ownership test is needed because unlocking a unique_lock that holds nothing
        // throws std::system_error.
        if (secao.owns_lock())
            secao.unlock();
        // A platform exception carries its text as a QString; any other standard exception has
        // only bytes, read here in the system's local encoding.
        const auto* e = dynamic_cast<const platform::Exception*>(&erro);
        ExibeMensagemSincronizada(e ? e->message() : QString::fromLocal8Bit(erro.what()), 20, true);
    }
    // Reached after success and after a caught failure alike, so the field always matches the
    // returned value. After a success the port is still held here and is released when the
    // function returns.
    etiquetaImpressa = impresso;
    return impresso;
}

} // namespace plant
