/*
 * Turns one receiving or one return lot into a JSON document and sends it through a connection
 * made for that call. The constructor writes two SQL texts, each with a branch for receivings and
 * one for returns, and the devolucao parameter decides which of them can yield rows.
 * Post_RecebimentoProdutos opens the header first, because its id_recepcao selects the items, and
 * MontaDocumento then reads both open queries into the document. Missing rows are raised as
 * exceptions inside and reach the caller as text.
 */
#include "receiving/webhook/Webhooks.API.RecebimentoProdutos.h"

#include "core/DataBaseAlias.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>

namespace plant {

namespace {

const QString kNomeApi = QStringLiteral("QuorvaneWebhooks");
// Serves both as the resource looked up in the configuration and as the "documento" value sent, so
// changing it changes both.
const QString kNomeRecurso = QStringLiteral("RecebimentoProdutos");

// Numbers are written as the system shows them: whole values without a fraction, others with
// at most 15 significant digits (a sum of weights reads 30.3, not 30.299999999999997).
TJSONObject NumberOf(double value) {
    constexpr double kLargestExactWhole = 9007199254740992.0; // 2^53
    // A value of 12.0 is sent as 12. From 2^53 on, neighbouring whole numbers can share one
    // double, so those take the 15-digit path below; the limit also keeps the cast within the
    // range of qint64.
    if (std::isfinite(value) && std::trunc(value) == value && std::fabs(value) < kLargestExactWhole)
        return static_cast<qint64>(value);
    return QByteArray::number(value, 'g', 15).toDouble();
}

TJSONObject ValueOf(const platform::Field& field) {
    using platform::FieldType;
    static constexpr FieldType kNumbers[] = {
        FieldType::ftSmallint, FieldType::ftInteger,  FieldType::ftWord, FieldType::ftBoolean,
        FieldType::ftFloat,    FieldType::ftCurrency, FieldType::ftBCD};
    // The column type is tested before the value, so a numeric column gives a JSON number in every
    // row, null or not.
    if (std::find(std::begin(kNumbers), std::end(kNumbers), field.DataType()) != std::end(kNumbers))
        return NumberOf(field.IsNull() ? 0 : field.AsFloat());
    if (platform::IsDateTimeType(field.DataType())) {
        if (field.IsNull())
            return nullptr;
        // The minutes are nn in this pattern, since mm is already the month.
        return platform::FormatDateTime(QStringLiteral("yyyy-mm-dd hh:nn:ss"), field.AsDateTime())
            .toStdString();
    }
    return field.IsNull() ? std::string() : field.AsString().toStdString();
}

// Every column of the current row, keys in lower case, but those in Skip.
TJSONObject RowOf(const platform::Query& query, const QString& skip = {}) {
    TJSONObject row = TJSONObject::object();
    for (int i = 0; i < query.FieldCount(); ++i) {
        const platform::Field& field = query.Fields(i);
        if (field.FieldName().compare(skip, Qt::CaseInsensitive) == 0)
            continue;
        // The ordered object keeps insertion order, so the order of the SELECT list is the order
        // of the keys in the document.
        row[field.FieldName().toLower().toStdString()] = ValueOf(field);
    }
    return row;
}

// The receiving id as a JSON number with its own digits.
TJSONObject IdOf(const QString& id) {
    static const QRegularExpression digits(QStringLiteral("^[+-]?\\d+$"));
    const QString trimmed = id.trimmed();
    bool ok = false;
    // A plain integer goes through qint64, because a double would alter long ids: 9007199254740993
    // would become 9007199254740992. Digits that overflow qint64 leave ok false and fall through
    // to the double, and text that is no number ends as 0.
    if (digits.match(trimmed).hasMatch()) {
        const qint64 whole = trimmed.toLongLong(&ok);
        if (ok)
            return whole;
    }
    return NumberOf(platform::StrToFloatDef(trimmed, 0));
}

} // namespace

// Only prepares the SQL texts; nothing is opened here, and the parameters are set anew for each
// post.
TRecebimentoProdutos::TRecebimentoProdutos(QObject* owner)
    : QObject(owner), TRecepcaoDados(kDataBase), TRecepcaoItem(kDataBase) {
    setObjectName(QStringLiteral("RecebimentoProdutos"));
    TRecepcaoDados.SetName(QStringLiteral("TRecepcaoDados"));
    TRecepcaoItem.SetName(QStringLiteral("TRecepcaoItem"));

    // The header's columns in the document's order, as each branch reads them.
    struct HeaderColumn {
        const char* alias;
        const char* recepcao;  // from a receiving
        const char* devolucao; // from a return lot and its bulletin
    };
    // Both branches are generated from this one table, so their columns cannot drift apart in
    // number or order, which UNION ALL needs. For a return, id_recebimento is the lot while
    // id_recepcao is its bulletin; for a receiving the two are the same id.
    const HeaderColumn columns[] = {
        {"codigo_empresa", "rp.codigo_empresa", "l.codigo_empresa"},
        {"id_recebimento", "rp.id_recepcao_produto", "l.id_lote_devolucao"},
        {"tipo_recepcao", "rp.tipo_recepcao", "b.tipo_refaturamento"},
        {"tipo_documento", "rp.tipo_documento", "'N'"},
        {"documento", "to_char(nvl(ne.nota_entrada, rp.numero_romaneio))", "to_char(l.nota_entrada)"},
        {"serie", "rp.serie", "l.serie"},
        {"cnpj", "ent.cpf_cnpj", "ent.cpf_cnpj"},
        {"data", "rp.data_recepcao", "b.data"},
        {"id_recepcao", "rp.id_recepcao_produto", "b.id_boletim_ocorrencia_dev"},
    };
    platform::SqlStrings& dados = TRecepcaoDados.SQL();
    const auto selectList = [&dados, &columns](bool fromReturn) {
        dados.Add(QStringLiteral("SELECT"));
        for (const HeaderColumn& column : columns) {
            // The column is a reference into the array, so comparing addresses finds the last
            // entry, which must have no comma before FROM.
            const bool last = &column == &columns[std::size(columns) - 1];
            dados.Add(QStringLiteral("       %1 %2%3")
                          .arg(QLatin1String(fromReturn ? column.devolucao : column.recepcao),
                               QLatin1String(column.alias), last ? QString() : QStringLiteral(",")));
        }
    };
    selectList(false);
    dados.Add(QStringLiteral(
        "  FROM vorka_ven.recepcao_produto rp, vorka_ven.entidade ent, vorka_mat.nota_entrada ne"));
    dados.Add(QStringLiteral(" WHERE ent.id_entidade = rp.id_entidade"));
    // The outer join keeps a receiving that has no incoming invoice; its documento then falls back
    // to numero_romaneio.
    dados.Add(QStringLiteral("   AND ne.sequencial_nota_entrada(+) = rp.sequencial_nota_entrada"));
    dados.Add(QStringLiteral("   AND rp.id_recepcao_produto = :id_recepcao_produto"));
    // Switches the whole branch on or off. With 'S' this half yields nothing and the other half
    // answers; a value that is neither 'N' nor 'S' leaves both empty, which ends as a receiving
    // not found.
    dados.Add(QStringLiteral("   AND :devolucao = 'N'"));
    dados.Add(QStringLiteral("UNION ALL"));
    selectList(true);
    dados.Add(QStringLiteral(
        "  FROM vorka_ven.lote_devolucao l, vorka_ven.boletim_ocorrencia_dev b, vorka_ven.entidade ent"));
    dados.Add(QStringLiteral(" WHERE b.id_boletim_ocorrencia_dev = l.id_boletim_ocorrencia_dev"));
    dados.Add(QStringLiteral("   AND ent.id_entidade = b.id_entidade"));
    dados.Add(QStringLiteral("   AND l.id_lote_devolucao = :id_recepcao_produto"));
    dados.Add(QStringLiteral("   AND :devolucao = 'S'"));

    platform::SqlStrings& itens = TRecepcaoItem.SQL();
    itens.Add(QStringLiteral("SELECT pr.codigo_produto codigo_produto,"));
    // The sum skips null quantities and is null only when all of them are, which nvl turns into 0.
    itens.Add(QStringLiteral("       nvl(sum(irp.quantidade), 0) quantidade,"));
    itens.Add(QStringLiteral("       nvl(sum(irp.peso), 0) peso"));
    itens.Add(QStringLiteral("  FROM vorka_ven.item_recepcao_produto irp, vorka_ven.produto pr"));
    itens.Add(QStringLiteral(" WHERE pr.sequencial_produto = irp.sequencial_produto"));
    itens.Add(QStringLiteral("   AND irp.id_recepcao_produto = :id_recepcao"));
    itens.Add(QStringLiteral("   AND :devolucao = 'N'"));
    itens.Add(QStringLiteral(" GROUP BY pr.codigo_produto"));
    // Bulletin rows are not grouped, and UNION ALL keeps duplicates: two rows of the same product
    // with equal quantity and weight both reach the document, where a plain UNION would merge
    // them.
    itens.Add(QStringLiteral("UNION ALL"));
    itens.Add(QStringLiteral("SELECT pr.codigo_produto,"));
    itens.Add(QStringLiteral("       nvl(bi.quantidade, 0),"));
    itens.Add(QStringLiteral("       nvl(bi.peso, 0)"));
    itens.Add(QStringLiteral("  FROM vorka_ven.boletim_ocorrencia_dev_item bi, vorka_ven.produto pr"));
    itens.Add(QStringLiteral(" WHERE pr.sequencial_produto = bi.sequencial_produto"));
    itens.Add(QStringLiteral("   AND bi.id_boletim_ocorrencia_dev = :id_recepcao"));
    itens.Add(QStringLiteral("   AND :devolucao = 'S'"));
    // Sorts the combined result by position, that is by codigo_produto, whichever branch supplied
    // the rows.
    itens.Add(QStringLiteral(" ORDER BY 1"));
}

TRecebimentoProdutos::~TRecebimentoProdutos() = default;

TJSONObject TRecebimentoProdutos::MontaDocumento(const QString& AId_Recebimento_Fisico,
                                                 const QString& AOperacao) {
    TJSONObject documento;
    documento["documento"] = kNomeRecurso.toStdString();
    documento["operacao"] = TConexao::RetornaOperacao(AOperacao).toStdString();
    documento["id_integracao"] = IdOf(AId_Recebimento_Fisico);
    // The column id_recepcao exists only to find the items, so it is left out of what is sent.
    TJSONObject dados = RowOf(TRecepcaoDados, QStringLiteral("id_recepcao"));
    TJSONObject itens = TJSONObject::array();
    // First puts the cursor back at the start, so the items are complete wherever it stood before.
    for (TRecepcaoItem.First(); !TRecepcaoItem.Eof(); TRecepcaoItem.Next())
        itens.push_back(RowOf(TRecepcaoItem));
    dados["itens"] = std::move(itens);
    documento["dados"] = std::move(dados);
    return documento;
}

QString TRecebimentoProdutos::Post_RecebimentoProdutos(const QString& AId_Recebimento_Fisico,
                                                       const QString& ADevolucao, const QString& AOperacao,
                                                       const QString& AJsonRetorno) {
    // Created before the try block, so a failure to connect leaves as an exception instead of
    // becoming an answer text.
    const auto conexao = std::make_unique<TConexao>();
    if (!conexao->RecursoHabilitado(kNomeApi, kNomeRecurso))
        return QStringLiteral("OK");
    try {
        const QString servico = conexao->RetornaNomeServico(kNomeApi, kNomeRecurso);

        TRecepcaoDados.Close();
        TRecepcaoDados.ParamByName(QStringLiteral("id_recepcao_produto"))
            .SetAsFloat(platform::StrToFloatDef(AId_Recebimento_Fisico.trimmed(), 0));
        TRecepcaoDados.ParamByName(QStringLiteral("devolucao")).SetAsString(ADevolucao);
        TRecepcaoDados.Open();
        // Must come before the item query, which takes its key from this header row.
        if (TRecepcaoDados.IsEmpty())
            throw platform::Exception(QStringLiteral("Recepção não localizada, verifique."));

        TRecepcaoItem.Close();
        TRecepcaoItem.ParamByName(QStringLiteral("devolucao")).SetAsString(ADevolucao);
        // Uses the id from the header, not the one passed in. For lot 50 with bulletin 7 the
        // header is found by 50 and the items by 7, while id_integracao stays 50.
        TRecepcaoItem.ParamByName(QStringLiteral("id_recepcao"))
            .SetAsFloat(TRecepcaoDados.FieldByName(QStringLiteral("id_recepcao")).AsFloat());
        TRecepcaoItem.Open();
        if (TRecepcaoItem.IsEmpty())
            throw platform::Exception(QStringLiteral("Não foi localizado item referente a recepção: ") +
                                      AId_Recebimento_Fisico);

        const TJSONObject documento = MontaDocumento(AId_Recebimento_Fisico, AOperacao);
        int status = 0;
        // The fixed "I" makes every call a POST; AOperacao "D" still posts, with "delete" as the
        // document's operation and as the word in the log.
        return conexao->RequestJson(kNomeApi, QStringLiteral("I"), servico, AId_Recebimento_Fisico, documento,
                                    status, AOperacao, AJsonRetorno);
    } catch (const std::exception& error) {
        // The platform's exceptions carry their message as a QString, taken as it is; for others
        // the bytes of what() are read as UTF-8.
        const auto* ours = dynamic_cast<const platform::Exception*>(&error);
        return ours ? ours->message() : QString::fromUtf8(error.what());
    }
}

} // namespace plant
