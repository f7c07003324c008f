// The production side of a validated label: its entry lot, the slaughter-lot pieces and its
// shelf slot.
#include "core/U_VORKA.h"
#include "devices/GeraEtiquetaTextos.h"
#include "devices/U_GeraEtiquetaProducao.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/data/Database.h"
#include "platform/data/Field.h"
#include "platform/data/Query.h"

namespace plant {

namespace {

using platform::FieldType;

// Stores an unset id as NULL and not as 0, so the column does not point to a record numbered zero.
QVariant NuloSeZero(double value) {
    return value == 0 ? QVariant() : QVariant(value);
}

// The same rule for values that may already be null: null and 0 both become null, and 12 passes
// through unchanged. Text that is not a number converts to 0 and so also becomes null.
QVariant NuloSeNuloOuZero(const QVariant& value) {
    return value.isNull() || value.toDouble() == 0 ? QVariant() : value;
}

// Drops the time of day: a value of 45000.75 is stored as 45000, so comparisons by day find the
// lot.
QVariant Data(platform::TDateTime value) {
    return QVariant(platform::DateOf(value));
}

// Unlike Data, this keeps the time of day, so 45000.75 stays 45000.75. Null has to be tested
// first, because converting it to double would give 0, a real date.
QVariant DataVariant(const QVariant& value) {
    return value.isNull() ? QVariant() : QVariant(value.toDouble());
}

// One column of the entry-lot insert: its name, the type it is bound with and its value.
struct ColunaLote {
    // The name serves both as the column and as the parameter it is bound through.
    const char* coluna;
    FieldType tipo;
    std::function<QVariant(const TEtiqueta&)> valor;
};

// One table supplies the column list, the placeholders and the values of the insert, so the three
// cannot get out of step. To store another column, add one row here. Names must not repeat, since
// each becomes a column in the insert. The list is built on the first call and then reused; the
// lambdas read the label passed to them, so nothing from an earlier label is kept in it.
const std::vector<ColunaLote>& colunasLote() {
    static const std::vector<ColunaLote> colunas = {
        {"id_lote_entrada", FieldType::ftFloat, [](const TEtiqueta& e) { return e.idLoteEntradaGerado; }},
        {"numero_caixa", FieldType::ftString, [](const TEtiqueta& e) { return QVariant(e.numeroCaixa); }},
        {"data_producao", FieldType::ftDateTime, [](const TEtiqueta& e) { return Data(e.dataProducao); }},
        {"sequencial_produto", FieldType::ftFloat,
         [](const TEtiqueta& e) { return QVariant(e.sequencialProduto); }},
        {"peso", FieldType::ftFloat,
         [](const TEtiqueta& e) { return QVariant(static_cast<double>(e.pesoLiquido)); }},
        {"tipo_movimento", FieldType::ftFloat, [](const TEtiqueta& e) { return QVariant(e.tipoMovimento); }},
        {"especie_movimento", FieldType::ftString,
         [](const TEtiqueta& e) { return QVariant(e.especieMovimento); }},
        {"id_parametro_lote", FieldType::ftFloat,
         [](const TEtiqueta& e) { return QVariant(e.idParametroLote); }},
        {"data_validade", FieldType::ftDateTime, [](const TEtiqueta& e) { return Data(e.dataValidade); }},
        {"quantidade", FieldType::ftFloat, [](const TEtiqueta& e) { return QVariant(e.qtdPC); }},
        {"tipo_embalagem", FieldType::ftFloat, [](const TEtiqueta& e) { return e.tipoEmbalagem; }},
        {"tara_total", FieldType::ftFloat,
         [](const TEtiqueta& e) { return QVariant(static_cast<double>(e.tara)); }},
        {"reimpressao", FieldType::ftFloat, [](const TEtiqueta& e) { return QVariant(e.reimpressao); }},
        {"producao", FieldType::ftFloat, [](const TEtiqueta& e) { return QVariant(e.producao); }},
        {"reprocessamento", FieldType::ftFloat,
         [](const TEtiqueta& e) { return QVariant(e.reprocessamento); }},
        {"tara_embalagem", FieldType::ftFloat,
         [](const TEtiqueta& e) { return QVariant(static_cast<double>(e.taraEmbalagem)); }},
        {"tara_caixa", FieldType::ftFloat,
         [](const TEtiqueta& e) { return QVariant(static_cast<double>(e.taraCaixa)); }},
        {"id_tabela_pcp", FieldType::ftFloat, [](const TEtiqueta& e) { return e.idTabelaPcp; }},
        {"id_idioma", FieldType::ftFloat, [](const TEtiqueta& e) { return e.idIdioma; }},
        {"id_item_tabela_pcp", FieldType::ftFloat, [](const TEtiqueta& e) { return e.idItemTabelaPcp; }},
        {"data_impressa", FieldType::ftDateTime, [](const TEtiqueta& e) { return Data(e.dataImpressa); }},
        {"data_abate", FieldType::ftDateTime, [](const TEtiqueta& e) { return DataVariant(e.dataAbate); }},
        {"id_lote_anterior", FieldType::ftFloat, [](const TEtiqueta& e) { return e.idLoteAnteriorRep; }},
        {"data_congelamento", FieldType::ftDateTime,
         [](const TEtiqueta& e) { return DataVariant(e.dataCongelamento); }},
        {"sexo", FieldType::ftString, [](const TEtiqueta& e) { return e.sexo; }},
        {"codigo_sif", FieldType::ftString, [](const TEtiqueta& e) { return QVariant(e.codigoSif); }},
        {"id_local_producao", FieldType::ftFloat, [](const TEtiqueta& e) { return e.idLocalProducao; }},
        {"id_linha_producao", FieldType::ftFloat,
         [](const TEtiqueta& e) { return QVariant(static_cast<double>(e.idLinhaProducao)); }},
        {"id_ordem_venda", FieldType::ftFloat, [](const TEtiqueta& e) { return e.idOrdemVenda; }},
        {"id_pallet", FieldType::ftFloat, [](const TEtiqueta& e) { return e.idPallet; }},
        {"nome_terminal", FieldType::ftString, [](const TEtiqueta& e) { return QVariant(e.nomeTerminal); }},
        {"peso_padrao_real", FieldType::ftFloat,
         [](const TEtiqueta& e) { return NuloSeZero(e.pesoPadraoReal); }},
        {"ID_PROCESSO", FieldType::ftFloat, [](const TEtiqueta& e) { return NuloSeZero(e.idProcesso); }},
        {"AGRUPARPROCESSO", FieldType::ftString,
         [](const TEtiqueta& e) { return QVariant(e.agruparProcesso); }},
        {"UTILIZA_PROCESSO_PRODUCAO", FieldType::ftFloat,
         [](const TEtiqueta& e) { return QVariant(e.utilizaProcessoProducao ? 1 : 0); }},
        {"QTDE_VARA", FieldType::ftFloat, [](const TEtiqueta& e) { return QVariant(e.qtdeVara); }},
        {"ID_RECIPIENTE_INDUSTRIAL", FieldType::ftFloat,
         [](const TEtiqueta& e) { return NuloSeZero(e.idRecipienteIndustrial); }},
        {"TARA_TOTAL_VARA", FieldType::ftFloat, [](const TEtiqueta& e) { return QVariant(e.taraTotalVara); }},
        {"PESO_RECIPIENTE", FieldType::ftFloat,
         [](const TEtiqueta& e) { return QVariant(e.pesoRecipiente); }},
        {"ID_RECEPCAO_ORIGEM", FieldType::ftFloat,
         [](const TEtiqueta& e) { return NuloSeNuloOuZero(e.idRecepcaoOrigem); }},
        {"ID_RASTREIO_ORIGEM", FieldType::ftFloat,
         [](const TEtiqueta& e) { return NuloSeNuloOuZero(e.idRastreioOrigem); }},
    };
    return colunas;
}

// Gives the readable text of a failure for the messages and cancel reasons below, with what() as
// the fallback for exceptions from outside the platform classes.
QString TextoErro(const std::exception& e) {
    const auto* erro = dynamic_cast<const platform::Exception*>(&e);
    return erro ? erro->message() : QString::fromLocal8Bit(e.what());
}

// Put in front of each failure text that InterrompePorFalha shows and records.
const QString kFalhaEtiqueta = QStringLiteral("Problemas ao gerar Etiqueta Testeira! ");

} // namespace

// Creates the entry lot of a validated label and the records that depend on it. The insert comes
// first; then the replaced lot is cancelled, the inner labels are linked and the automatic
// production row is written, each when it applies. SomaPecasLoteAbate and AlocaPrateleira use the
// id produced here, so they have to run afterwards. Any exception ends the sequence and goes to
// InterrompePorFalha under code 05.
void TGeraEtiquetaTesteira::InsereLoteEntrada() {
    if (!validouEtq)
        return;
    const QString banco = dataBaseNameThread;
    try {
        // Drawn before the insert because the column table reads it from the label, and the later
        // steps refer to the new lot through it.
        etiqueta.idLoteEntradaGerado = ProximoSequencial(QStringLiteral("vorka_pcp.sq_lote_entrada"));
        platform::Query insere(banco);
        QStringList colunas, valores;
        // Names and placeholders are collected in the same pass, so their order agrees:
        // id_lote_entrada gives the column id_lote_entrada and the value :id_lote_entrada.
        for (const ColunaLote& c : colunasLote()) {
            colunas << QString::fromLatin1(c.coluna);
            valores << u':' + QString::fromLatin1(c.coluna);
        }
        insere.SQL().Add(QStringLiteral("/*PRG #8214*/"));
        insere.SQL().Add(QStringLiteral("insert into vorka_pcp.lote_entrada (") +
                         colunas.join(QStringLiteral(", ")) + u')');
        insere.SQL().Add(QStringLiteral("values (") + valores.join(QStringLiteral(", ")) + u')');
        // The bind type is taken from the table row, so optional columns that turn out null are
        // still bound as the type meant for them.
        for (const ColunaLote& c : colunasLote())
            insere.ParamByName(QString::fromLatin1(c.coluna)).SetTypedValue(c.tipo, c.valor(etiqueta));
        insere.ExecSQL();

        // For a reprocessed label, the lot it replaces is read first, because its product,
        // warehouse, weight and movement data are needed for the account entry below.
        if (etiqueta.reprocessamento == 1) {
            platform::Query anterior(banco);
            anterior.SQL().Add(QStringLiteral("select le.id_lote_entrada, le.sequencial_produto,"));
            // The lot's own warehouse comes first and the one of the product's material is the
            // fallback.
            anterior.SQL().Add(QStringLiteral(
                "       NVL(le.codigo_almoxarifado, m.codigo_almoxarifado) codigo_almoxarifado,"));
            anterior.SQL().Add(QStringLiteral("       le.numero_caixa, le.data_producao, le.peso, "
                                              "le.tipo_movimento, le.especie_movimento"));
            anterior.SQL().Add(QStringLiteral(
                "  from vorka_pcp.lote_entrada le, vorka_ven.produto p, vorka_mat.material m"));
            anterior.SQL().Add(QStringLiteral(" where p.sequencial_produto = le.sequencial_produto"));
            // The outer join keeps the lot in the result when its product has no material. With a
            // plain join the row would vanish and the cancelling below would be skipped without
            // notice.
            anterior.SQL().Add(QStringLiteral("   and m.codigo_material (+) = p.codigo_material"));
            anterior.SQL().Add(QStringLiteral("   and le.id_lote_entrada = :id_lote_anterior"));
            anterior.ParamByName(QStringLiteral("id_lote_anterior"))
                .SetTypedValue(FieldType::ftFloat, etiqueta.idLoteAnteriorRep);
            anterior.Open();
            // When the earlier lot is not found, nothing is cancelled and
            // movimentoReprocessamento_ keeps its value; the label itself goes on.
            if (!anterior.IsEmpty()) {
                // Both changes travel in one PL/SQL block. If the package call raises an error,
                // Oracle also undoes the update made in that block, so the old lot is not left
                // cancelled without its account entry.
                platform::Query bloco(banco);
                bloco.SQL().Add(QStringLiteral("begin"));
                bloco.SQL().Add(
                    QStringLiteral("  UPDATE VORKA_PCP.LOTE_ENTRADA SET REPROCESSAMENTO = 1, CANCELADO = 1"));
                bloco.SQL().Add(QStringLiteral("   WHERE ID_LOTE_ENTRADA = :id_lote;"));
                bloco.SQL().Add(QStringLiteral(
                    "  vorka_pcp.pkg_conta_corrente_lote.incluir(:id_lote, null, null, null, null, null,"));
                bloco.SQL().Add(QStringLiteral(
                    "    :sequencial_produto, :codigo_almoxarifado, :numero_caixa, :data_producao, :peso,"));
                bloco.SQL().Add(
                    QStringLiteral("    :id_lote, :tipo_movimento, :especie_movimento, null, 'S', 0);"));
                bloco.SQL().Add(QStringLiteral("end;"));
                // The name id_lote stands three times in the block, in the update and twice in the
                // package call, and takes its value from this one binding.
                bloco.ParamByName(QStringLiteral("id_lote")).SetAsFloat(anterior.Fields(0).AsFloat());
                // The old lot's values are passed on under the same names that its query returns,
                // grouped in loops by bind type. A null, such as a missing warehouse, is passed on
                // as null.
                for (const char* campo :
                     {"sequencial_produto", "codigo_almoxarifado", "peso", "tipo_movimento"})
                    bloco.ParamByName(QString::fromLatin1(campo))
                        .SetTypedValue(FieldType::ftFloat,
                                       anterior.FieldByName(QString::fromLatin1(campo)).Value());
                for (const char* campo : {"numero_caixa", "especie_movimento"})
                    bloco.ParamByName(QString::fromLatin1(campo))
                        .SetTypedValue(FieldType::ftString,
                                       anterior.FieldByName(QString::fromLatin1(campo)).Value());
                bloco.ParamByName(QStringLiteral("data_producao"))
                    .SetTypedValue(FieldType::ftDateTime,
                                   anterior.FieldByName(QStringLiteral("data_producao")).Value());
                bloco.ExecSQL();
                platform::Query movimento(banco);
                // Read after the block has run, so that entries it adds are taken into account. A
                // max without grouping returns one row even when nothing matches, so the field
                // read below exists and is then null.
                movimento.SQL().Add(
                    QStringLiteral("select max(id_conta_corrente_lote) from vorka_pcp.conta_corrente_lote"));
                movimento.SQL().Add(QStringLiteral(" where id_lote_entrada = :id_lote"));
                movimento.ParamByName(QStringLiteral("id_lote")).SetAsFloat(anterior.Fields(0).AsFloat());
                movimento.Open();
                movimentoReprocessamento_ = movimento.Fields(0).Value();
            }
        }

        // The inner labels are optional: the dataset may be missing or closed, and the pointer is
        // tested before it is used.
        if (platform::Query* internas = etiqueta.Q_EtiquetaInterna; internas && internas->Active()) {
            for (internas->First(); !internas->Eof(); internas->Next()) {
                platform::Query u(banco);
                // Each inner label in the dataset is pointed to the new lot. The dataset calls its
                // key ID, while the table's column is ID_ETIQUETA_INTERNA.
                u.SQL().Add(QStringLiteral(
                    "UPDATE VORKA_PCP.ETIQUETA_INTERNA SET ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA"));
                u.SQL().Add(QStringLiteral(" WHERE ID_ETIQUETA_INTERNA = :ID_ETIQUETA_INTERNA"));
                u.ParamByName(QStringLiteral("ID_LOTE_ENTRADA"))
                    .SetTypedValue(FieldType::ftFloat, etiqueta.idLoteEntradaGerado);
                u.ParamByName(QStringLiteral("ID_ETIQUETA_INTERNA"))
                    .SetAsFloat(internas->FieldByName(QStringLiteral("ID")).AsFloat());
                u.ExecSQL();
            }
            // Reloads the dataset so that it shows the new links. This has to wait until the loop
            // has ended, since closing the dataset inside it would lose the current position. It
            // goes through Sincroniza because the dataset belongs to the label's owner and not to
            // this method.
            Sincroniza([internas] {
                internas->Close();
                internas->Open();
            });
        }

        if (etiqueta.geraProducaoAutomatica) {
            // The key is fetched by its own query so that it can be bound like the other values.
            platform::Query seq(banco);
            seq.SQL().Add(QStringLiteral(
                "select vorka_pcp.sq_producao_automatica.nextval id_producao_automatica from dual"));
            seq.Open();
            platform::Query pa(banco);
            pa.SQL().Add(QStringLiteral(
                "insert into vorka_pcp.producao_automatica (id_producao_automatica, id_linha_producao,"));
            pa.SQL().Add(QStringLiteral(
                "  id_pre_etiqueta, id_lote_entrada, data_producao, data_criacao, usuario_criacao,"));
            pa.SQL().Add(QStringLiteral("  string_plc, mensagem_erro, id_tabela_pcp, origem_automatica)"));
            pa.SQL().Add(QStringLiteral(
                "values (:id_producao_automatica, :id_linha_producao, :id_pre_etiqueta, :id_lote_entrada,"));
            pa.SQL().Add(QStringLiteral(
                "  :data_producao, sysdate, user, :string_plc, :mensagem_erro, :id_tabela_pcp, 0)"));
            pa.ParamByName(QStringLiteral("id_producao_automatica")).SetAsFloat(seq.Fields(0).AsFloat());
            pa.ParamByName(QStringLiteral("id_linha_producao"))
                .SetAsFloat(static_cast<double>(etiqueta.idLinhaProducao));
            pa.ParamByName(QStringLiteral("id_pre_etiqueta")).SetAsFloat(etiqueta.PreEtiquetaID);
            pa.ParamByName(QStringLiteral("id_lote_entrada"))
                .SetTypedValue(FieldType::ftFloat, etiqueta.idLoteEntradaGerado);
            pa.ParamByName(QStringLiteral("data_producao"))
                .SetAsDateTime(platform::DateOf(etiqueta.dataProducao));
            // Builds the reading, the piece count with at least two digits and the weight times
            // 1000, separated by percent signs. A reading of ABC with 3 pieces and a net weight of
            // 12.345 gives ABC%03%12345g.
            pa.ParamByName(QStringLiteral("string_plc"))
                .SetAsString(etiqueta.PreEtiquetasLeitura + u'%' +
                             platform::FormatFloat(QStringLiteral("00"), etiqueta.PreEtiquetaQtdePecas) +
                             u'%' + platform::FloatToStr(static_cast<double>(etiqueta.pesoLiquido * 1000)) +
                             u'g');
            // The column is named for errors, but here it receives a plain note that the lot was
            // created.
            pa.ParamByName(QStringLiteral("mensagem_erro"))
                .SetAsString(QStringLiteral("Gerado Lote Entrada (Saída de Produção)"));
            pa.ParamByName(QStringLiteral("id_tabela_pcp"))
                .SetTypedValue(FieldType::ftFloat, etiqueta.idTabelaPcp);
            pa.ExecSQL();
        }
    } catch (const std::exception& erro) {
        // Several of the steps above may already have run when this is reached, so the failure is
        // passed on as a stop of the job and not as a skipped label.
        InterrompePorFalha(QStringLiteral("05"), erro);
    }
}

// Common end for failures in the production steps. It cancels the label under the caller's code,
// then clears validouEtq, which makes SomaPecasLoteAbate and InsereLoteEntrada return at once if
// they are called next, and sets pararJob_. The message comes last, so the state is already
// settled while it is being shown.
void TGeraEtiquetaTesteira::InterrompePorFalha(const QString& Codigo, const std::exception& erro) {
    const QString mensagem = kFalhaEtiqueta + u'\n' + TextoErro(erro);
    CancelaEtiqueta(Codigo + u'-' + mensagem);
    validouEtq = false;
    pararJob_ = true;
    ExibeMensagemSincronizada(mensagem, 12, true);
}

// Adds the pieces taken from each slaughter lot to the new entry lot. It needs
// idLoteEntradaGerado, so InsereLoteEntrada must have succeeded before; after a failure there
// validouEtq is false and the list is left alone.
void TGeraEtiquetaTesteira::SomaPecasLoteAbate() {
    if (!validouEtq)
        return;
    // Takes the list away from the label before working through it, so a second call finds none
    // and the same pieces are not added twice.
    std::shared_ptr<std::vector<TLoteAbate>> lista = std::move(etiqueta.listaLoteAbate);
    etiqueta.listaLoteAbate.reset();
    if (!lista)
        return;
    try {
        for (const TLoteAbate& lote : *lista) {
            // Drawn before it is known whether a new row is needed, so numbers are used up by
            // updates as well and gaps in the sequence are normal.
            const double novoId = ProximoSequencial(QStringLiteral("VORKA_PCP.SQ_LOTE_ENTRADA_LOTE_ABATE"));
            platform::Query u(dataBaseNameThread);
            u.SQL().Add(QStringLiteral("update vorka_pcp.lote_entrada_lote_abate"));
            // Update first, insert when nothing was hit. If the pair already has 4 pieces and the
            // list brings 3, the row becomes 7. If there is no row, the insert below creates one
            // with 3. A slaughter lot that occurs twice in the list is therefore summed and not
            // stored twice.
            u.SQL().Add(QStringLiteral("   set quantidade_peca = quantidade_peca + :quantidade_peca"));
            u.SQL().Add(QStringLiteral(
                " where id_lote_entrada = :id_lote_entrada and id_lote_abate = :id_lote_abate"));
            u.ParamByName(QStringLiteral("quantidade_peca"))
                .SetTypedValue(FieldType::ftFloat, lote.quantidadePeca);
            u.ParamByName(QStringLiteral("id_lote_entrada"))
                .SetTypedValue(FieldType::ftFloat, etiqueta.idLoteEntradaGerado);
            u.ParamByName(QStringLiteral("id_lote_abate"))
                .SetTypedValue(FieldType::ftFloat, lote.idLoteAbate);
            u.ExecSQL();
            // A changed row means the pieces are booked, so the insert is skipped.
            if (u.RowsAffected() > 0)
                continue;
            platform::Query i(dataBaseNameThread);
            i.SQL().Add(QStringLiteral("insert into vorka_pcp.lote_entrada_lote_abate (quantidade_peca,"));
            i.SQL().Add(QStringLiteral("  id_lote_entrada_lote_abate, id_lote_entrada, id_lote_abate)"));
            i.SQL().Add(QStringLiteral(
                "values (:quantidade_peca, :id_lote_entrada_lote_abate, :id_lote_entrada, :id_lote_abate)"));
            i.ParamByName(QStringLiteral("quantidade_peca"))
                .SetTypedValue(FieldType::ftFloat, lote.quantidadePeca);
            i.ParamByName(QStringLiteral("id_lote_entrada_lote_abate")).SetAsFloat(novoId);
            i.ParamByName(QStringLiteral("id_lote_entrada"))
                .SetTypedValue(FieldType::ftFloat, etiqueta.idLoteEntradaGerado);
            i.ParamByName(QStringLiteral("id_lote_abate"))
                .SetTypedValue(FieldType::ftFloat, lote.idLoteAbate);
            i.ExecSQL();
        }
    } catch (const std::exception& erro) {
        // Pieces of the lots handled before the failure were already sent to the database, but the
        // list has been taken from the label, so calling this method again does not resume it.
        InterrompePorFalha(QStringLiteral("06"), erro);
    }
}

// Gives the shelf condition for the label's shelf type: P asks for shelves set aside for the
// product, A for shelves without a product. The %1 is left for the table alias, because the
// queries below need the condition once for p and once for p2. Another type gives an empty text,
// which AlocaPrateleira takes as no shelf wanted.
QString FiltroPrateleira(const QString& tipoPrateleira) {
    if (tipoPrateleira == QLatin1String("P"))
        return QStringLiteral("%1.sequencial_produto = :sequencial_produto");
    if (tipoPrateleira == QLatin1String("A"))
        return QStringLiteral("%1.sequencial_produto is null");
    return {};
}

// Returns the lines of one of the three shelf queries, with the filter applied to both the outer
// and the inner select. The two vacancy queries return candidates sorted by aisle, shelf number
// and slot id, and the caller takes the first row.
QStringList LinhasPrateleira(ConsultaPrateleira consulta, const QString& filtro) {
    switch (consulta) {
    // Counts the shelves whose last slot, the one with the highest id for its shelf number, holds
    // a lot. A result above zero means that at least one shelf has been filled to its end.
    case ConsultaPrateleira::Ocupadas:
        return {
            QStringLiteral("/*PRG #8214*/"),
            QStringLiteral("select count(*) from vorka_pcp.item_prateleira i, vorka_pcp.prateleira p"),
            QStringLiteral(" where p.id_prateleira = i.id_prateleira and ") + filtro.arg(QStringLiteral("p")),
            QStringLiteral("   and i.id_lote_entrada is not null"),
            QStringLiteral("   and i.id_item_prateleira = (select max(i2.id_item_prateleira)"),
            QStringLiteral("         from vorka_pcp.item_prateleira i2, vorka_pcp.prateleira p2"),
            QStringLiteral("        where p2.id_prateleira = i2.id_prateleira and ") +
                filtro.arg(QStringLiteral("p2")),
            QStringLiteral("          and p2.numero_prateleira = p.numero_prateleira)"),
        };
    // Takes the lowest free position of each shelf number. With positions 1 and 3 free and 2
    // occupied, position 1 is offered, so gaps left by removed boxes are filled again.
    case ConsultaPrateleira::VagaMenorOrdem:
        return {
            QStringLiteral("/*PRG #8214*/"),
            QStringLiteral(
                "select i.id_item_prateleira from vorka_pcp.item_prateleira i, vorka_pcp.prateleira p"),
            QStringLiteral(" where p.id_prateleira = i.id_prateleira and ") + filtro.arg(QStringLiteral("p")),
            QStringLiteral("   and i.id_lote_entrada is null"),
            QStringLiteral("   and i.ordem = (select min(i2.ordem) from vorka_pcp.item_prateleira i2, "
                           "vorka_pcp.prateleira p2"),
            QStringLiteral("        where p2.id_prateleira = i2.id_prateleira and ") +
                filtro.arg(QStringLiteral("p2")),
            QStringLiteral("          and p2.numero_prateleira = p.numero_prateleira and "
                           "i2.id_lote_entrada is null)"),
            QStringLiteral(" order by p.corredor, p.numero_prateleira, i.id_item_prateleira"),
        };
    // Leaves the switch for the return below, which also gives the function a result on every
    // path.
    case ConsultaPrateleira::VagaAposOcupadas:
        break;
    }
    // Looks for the position right after the highest occupied one: with 1, 2 and 3 occupied it
    // asks for 4, and with none occupied NVL turns the missing maximum into 0 and asks for 1. The
    // maximum is taken over all shelves that match the filter and not per shelf number, so gaps
    // further down are passed over.
    return {
        QStringLiteral("/*PRG #8214*/"),
        QStringLiteral(
            "select i.id_item_prateleira from vorka_pcp.item_prateleira i, vorka_pcp.prateleira p"),
        QStringLiteral(" where p.id_prateleira = i.id_prateleira and ") + filtro.arg(QStringLiteral("p")),
        QStringLiteral("   and i.id_lote_entrada is null"),
        QStringLiteral(
            "   and i.ordem = (select NVL(max(i2.ordem), 0) + 1 from vorka_pcp.item_prateleira i2,"),
        QStringLiteral("        vorka_pcp.prateleira p2 where p2.id_prateleira = i2.id_prateleira and ") +
            filtro.arg(QStringLiteral("p2")),
        QStringLiteral("          and i2.id_lote_entrada is not null)"),
        QStringLiteral(" order by p.corredor, p.numero_prateleira, i.id_item_prateleira"),
    };
}

// Puts the box into a shelf slot when its label asks for one. True means the label may go on,
// which includes the cases without a shelf type, without a lot or without a free slot. False comes
// from an exception, after the label has been cancelled.
bool TGeraEtiquetaTesteira::AlocaPrateleira() {
    const QString filtro = FiltroPrateleira(etiqueta.tipoPrateleira);
    if (filtro.isEmpty())
        return true;
    // Prefers the lot created for this label and falls back to the one the label already carried
    // when none was generated.
    const QVariant lote =
        etiqueta.idLoteEntradaGerado.isNull() ? etiqueta.idLoteEntrada : etiqueta.idLoteEntradaGerado;
    // Builds, binds and opens one of the shelf queries and hands it over to the caller, who owns
    // it through the unique_ptr.
    const auto consulta = [&](ConsultaPrateleira qual) {
        auto q = std::make_unique<platform::Query>(dataBaseNameThread);
        for (const QString& linha : LinhasPrateleira(qual, filtro))
            q->SQL().Add(linha);
        // The product parameter exists for shelf type P alone; the filter for type A has none, and
        // so the name is looked up before it is bound.
        if (q->Params().FindParam(QStringLiteral("sequencial_produto")))
            q->ParamByName(QStringLiteral("sequencial_produto")).SetAsFloat(etiqueta.sequencialProduto);
        q->Open();
        return q;
    };
    try {
        if (lote.isNull())
            return true;
        const auto envolvida = consulta(ConsultaPrateleira::Ocupadas);
        // Until some shelf has been filled to its end, boxes go one after another behind the last
        // occupied position. Once one has, the lowest free position is used, so slots that became
        // empty come back into use.
        std::unique_ptr<platform::Query> vaga =
            consulta(envolvida->Fields(0).AsInteger() > 0 ? ConsultaPrateleira::VagaMenorOrdem
                                                          : ConsultaPrateleira::VagaAposOcupadas);
        // With no free slot the update is skipped and the label still succeeds, just without a
        // place on a shelf.
        if (!vaga->IsEmpty()) {
            platform::Query u(dataBaseNameThread);
            u.SQL().Add(QStringLiteral("/*PRG #8214*/"));
            u.SQL().Add(
                QStringLiteral("update vorka_pcp.item_prateleira set id_lote_entrada = :id_lote_entrada"));
            u.SQL().Add(QStringLiteral(" where id_item_prateleira = :id_item_prateleira"));
            u.ParamByName(QStringLiteral("id_lote_entrada")).SetTypedValue(FieldType::ftFloat, lote);
            u.ParamByName(QStringLiteral("id_item_prateleira")).SetAsFloat(vaga->Fields(0).AsFloat());
            u.ExecSQL();
        }
        // Reached after the allocation whether or not a slot was found, but not on the early
        // returns above, where nothing has been written.
        LiberaEscrita();
        return true;
    } catch (const std::exception& erro) {
        // Unlike InterrompePorFalha, this leaves validouEtq and pararJob_ as they are, so the
        // caller has to act on the false result.
        CancelaEtiqueta(QStringLiteral("01-") + TextoErro(erro));
        ExibeMensagemSincronizada(
            QStringLiteral("Problemas ao alocar a caixa na prateleira! Etiqueta cancelada.") + u'\n' +
                TextoErro(erro),
            20, true);
        return false;
    }
}

} // namespace plant
