/*
 * Replaces the report query of the form, prints its rows as item lines and closes each page with a
 * shared block. The query takes its orders from the IN-list table under key 0, which this code
 * only reads, so the list must be filled before the call. The observation is cut into fixed slices
 * by a small struct that uses up its own text, and it is rebuilt from the memo whenever a page has
 * taken it. After the last row, the free lines of the page get either one line of stars or the
 * observation and its filler.
 */
#include "printing/guides/U_Impressao_Guia_Transito_Moskel.h"

#include "core/DataBaseAlias.h"
#include "core/Rotinas.h"
#include "platform/base/Text.h"
#include "platform/data/Query.h"
#include "printing/guides/BlockGuide.h"
#include "printing/guides/MoskelGuidePage.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>

namespace plant::U_Impressao_Guia_Transito_Moskel {

namespace {

using namespace guideblock;
using Pagina = FixedColumnPage;

namespace mp = moskelpage;
// The line count and the slices both use this width; they must agree, or the space left for the
// observation would not match the lines printed.
constexpr int Largura = mp::LarguraObservacao;

// The report of the layout, sent as one line.
const char* const Relatorio[] = {
    "SELECT TMP.*,",
    "DECODE(NOTA_INI, NOTA_FIM, TO_CHAR(NOTA_INI), NOTA_INI||' a '||NOTA_FIM) NOTAS,",
    "DECODE(CONSIGNATARIO_INI, CONSIGNATARIO_FIM, CONSIGNATARIO_INI, 'DIVERSOS') CONSIGNATARIO,",
    "DECODE(DESTINO_INI, DESTINO_FIM, DESTINO_INI, 'DIVERSOS') DESTINO,",
    "DECODE(ENDERECO_DESTINO_INI, ENDERECO_DESTINO_FIM, ENDERECO_DESTINO_INI, 'DIVERSOS') ENDERECO_DESTINO",
    "FROM (SELECT",
    "DECODE(C.DESCRICAO,NULL,NVL(PROD.DESCRICAO_CERTIFICADO,PROD.DESCRICAO_FATURAMENTO), C.DESCRICAO) "
    "DESCRICAO,",
    "PROD.ESPECIE_VOLUME NATUREZA_VOLUME,",
    "EMPRESA.CIDADE||' - '||EMPRESA.UF PONTO_EMBARQUE,",
    "EMPRESA.CIDADE CIDADE,",
    "EMPRESA.ENDERECO||' '||EMPRESA.NUMERO ENDERECO_ORIGEM,",
    "EMPRESA.RAZAO_SOCIAL REMETENTE,",
    "MAX(NVL(NOTA.MARCA, ' ')) MARCA,",
    "MIN(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_INI,",
    "MAX(CLIENTE.RAZAO_SOCIAL) CONSIGNATARIO_FIM,",
    "EMPRESA.ESTABELECIMENTO_ORIGEM ESTABELECIMENTO_ORIGEM,",
    "EMPRESA.RAZAO_SOCIAL EMBARCADOR,",
    "SUBSTR(VORKA_FRO.DESCRICAO_EQUIPAMENTO(ROMANEIO.CODIGO_VEICULO),1,100)||' PLACA: "
    "'||ROMANEIO.PLACA_VEICULO "
    "MEIO_TRANSPORTE,",
    "ROMANEIO.PLACA_VEICULO PLACA_VEICULO,",
    "MIN(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_INI,",
    "MAX(CLIENTE.CIDADE||' - '||CLIENTE.UF) DESTINO_FIM,",
    "MIN(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_INI,",
    "MAX(CLIENTE.ENDERECO||' '||CLIENTE.NUMERO) ENDERECO_DESTINO_FIM,",
    "TO_CHAR(ROMANEIO.DATA_SAIDA, 'HH24:MI') HORA_LACRE,",
    "ROMANEIO.NUMERO_LACRE NUMERO_LACRE,",
    "MIN(MIN(NOTA.NOTA_SAIDA)) OVER() NOTA_INI,",
    "MAX(MAX(NOTA.NOTA_SAIDA)) OVER() NOTA_FIM,",
    "DECODE(NVL(C.QUANTIDADE,0), 0, SUM(ITEM.QUANTIDADE), SUM(ITEM.QUANTIDADE) * NVL(C.QUANTIDADE,0)) "
    "QUANTIDADE,",
    "DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * "
    "NVL(C.PERCENTUAL,0))/100)) PESO,",
    "COUNT(*) OVER() QUANTIDADE_TOTAL,",
    "SUM(DECODE(SUM(ITEM.PESO),0,0,DECODE(NVL(C.PERCENTUAL,0),0, SUM(ITEM.PESO), (SUM(ITEM.PESO) * "
    "NVL(C.PERCENTUAL,0))/100))) OVER() PESO_TOTAL,",
    "NOTA.DATA_EMISSAO DATA_EMISSAO,",
    "EMPRESA.SIF SIF,",
    "PROD.SEQUENCIAL_PRODUTO SEQUENCIAL_PRODUTO,",
    "PED.SEQUENCIAL_PEDIDO SEQUENCIAL_PEDIDO,",
    "PROD.CODIGO_PRODUTO CODIGO_PRODUTO",
    "FROM VORKA_MAT.NOTA_SAIDA NOTA, VORKA_FIN.CLIENTE, VORKA_FIS.EMPRESA, VORKA_VEN.ROMANEIO,",
    "VORKA_VEN.ITEM_SAIDA_PRODUTO ITEM, VORKA_VEN.PRODUTO PROD, VORKA_VEN.PEDIDO PED,",
    "VORKA_VEN.COMPOSICAO_CERTIFICADO C",
    "WHERE NOTA.CODIGO_CLIENTE = CLIENTE.CODIGO_CLIENTE",
    "AND NOTA.CODIGO_EMPRESA = EMPRESA.CODIGO_EMPRESA",
    "AND NOTA.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO",
    "AND NOTA.SEQUENCIAL_NOTA_SAIDA = ITEM.SEQUENCIAL_NOTA_SAIDA",
    "AND NOTA.SEQUENCIAL_PEDIDO = PED.SEQUENCIAL_PEDIDO",
    "AND ITEM.SEQUENCIAL_PRODUTO = PROD.SEQUENCIAL_PRODUTO",
    "AND PED.SEQUENCIAL_ROMANEIO = ROMANEIO.SEQUENCIAL_ROMANEIO",
    "AND ITEM.SEQUENCIAL_PRODUTO = C.SEQUENCIAL_PRODUTO(+)",
    "AND PED.SEQUENCIAL_PEDIDO IN (SELECT NUMERO FROM VORKA.CLAUSULA_IN WHERE CHAVE=0)",
    "AND (NOTA.SITUACAO = 'G' OR NOTA.SITUACAO = 'I')",
    "GROUP BY PROD.DESCRICAO_CERTIFICADO, PROD.DESCRICAO_FATURAMENTO, PROD.ESPECIE_VOLUME,",
    "PROD.SEQUENCIAL_PRODUTO, PROD.CODIGO_PRODUTO, EMPRESA.CIDADE||' - '||EMPRESA.UF, EMPRESA.CIDADE,",
    "EMPRESA.ENDERECO||' '||EMPRESA.NUMERO, EMPRESA.RAZAO_SOCIAL, EMPRESA.ESTABELECIMENTO_ORIGEM,",
    "EMPRESA.RAZAO_SOCIAL, ROMANEIO.NUMERO_LACRE, ROMANEIO.DATA_SAIDA, ROMANEIO.CODIGO_VEICULO,",
    "ROMANEIO.PLACA_VEICULO, NOTA.DATA_EMISSAO, PED.SEQUENCIAL_PEDIDO, EMPRESA.SIF, C.QUANTIDADE,",
    "C.PERCENTUAL, C.DESCRICAO) TMP",
    "ORDER BY CODIGO_PRODUTO",
};

// Closes the query, puts the layout's report in as one line and opens it.
void CarregaRelatorio(platform::Query& Consulta) {
    QStringList partes;
    for (const char* parte : Relatorio)
        partes.append(QString::fromLatin1(parte));
    Consulta.Close();
    Consulta.SQL().Clear();
    // The pieces have no blank at their ends, so the join supplies it; without it ENDERECO_DESTINO
    // and the FROM after it would run together.
    Consulta.SQL().Add(partes.join(u' '));
    Consulta.Open();
}

// The observation of every full page: a line of 126 '*', then "Obs:" and the memo's text, in
// lines of 126, the last padded with 'X'.
struct Observacao {
    // What is left to print; Proxima takes its lines from the front.
    QString Texto;
    // Fixed when the object is built and not lowered as lines are taken. It is 0 for a blank memo,
    // although Texto then still holds the stars and the label.
    int Linhas = 0;

    explicit Observacao(const QString& Memo) {
        const QString texto = platform::Trim(Memo);
        Texto = ReplicaTexto(QStringLiteral("*"), Largura) + QStringLiteral("Obs:") + texto;
        // Rounds up to whole lines. A memo of 100 characters makes 126 + 4 + 100 = 230, so 2
        // lines; one of 123 makes 253, so 3 lines, the last with a single character before its
        // padding.
        Linhas = texto.isEmpty() ? 0 : static_cast<int>((Texto.size() + Largura - 1) / Largura);
    }

    // The next line of the text (126 'X' when none is left).
    QString Proxima() {
        // Padding the rest to a full line means the removal below leaves the text exactly empty,
        // which is what ends the loop that prints it.
        if (Texto.size() < Largura)
            Texto += ReplicaTexto(QStringLiteral("X"), Largura - static_cast<int>(Texto.size()));
        const QString linha =
            TF_CertificadoInspecao::RemoveQuebraLinha(platform::Trim(platform::Copy(Texto, 1, Largura)));
        // The text moves on by the full width even when the trimmed line came out shorter, so the
        // number of slices stays the one counted in Linhas.
        platform::Delete(Texto, 1, Largura);
        return linha;
    }
};

} // namespace

void ImprimeGuiaTransito(TF_CertificadoInspecao*& Form) {
    FixedColumnPage p(Form, &TF_CertificadoInspecao::RDprint2);
    p.SetGeometry(mp::Geometria);
    p.BlocoPagina = [&p] { mp::ImprimeBloco(p, {.Desdobramento = true, .ViasSempre = false}); };
    // Read once, so that every page rebuilds the observation from the same text.
    const QString memo = TF_CertificadoInspecao::TextoMemo(Form->Memo1);
    Observacao observacao(memo);

    CarregaRelatorio(Form->Q_Relatorio);
    Form->Q_Relatorio.First();
    // Taken while the cursor is on the first row; the loop below moves it, and this value is kept
    // for the whole run.
    p.ConsignatarioInicial = p.TypedOrColumn(Form->edit_consignatario, QStringLiteral("CONSIGNATARIO"),
                                             FixedColumnPage::Typed::AsTyped);
    p.DataEmissao = p.IssueDate();
    mp::RemetenteEmbarcador(p, true);

    // Holds for every page, since each rebuild starts from the same memo.
    const int linhasObservacao = observacao.Linhas;
    while (!Form->Q_Relatorio.Eof()) {
        p.CheckPage();
        p.ImprimeItem(mp::Colunas);
        ++p.Linha;
        // The page's last lines carry the whole observation; every line of its text is printed,
        // the last one even when a single character is left of it.
        if (linhasObservacao > 0 && p.Linha - p.PrimeiraLinha == p.LinhasPorPagina - linhasObservacao) {
            while (!observacao.Texto.isEmpty()) {
                p.Print(&TF_CertificadoInspecao::RDprint1, p.Linha, mp::ColunaObservacao,
                        observacao.Proxima());
                ++p.Linha;
            }
            // The loop has emptied the text. Without a new copy the next page would get no
            // observation, only filler.
            observacao = Observacao(memo);
        }
        Form->Q_Relatorio.Next();
        Form->VerificaDiversos();
    }

    const bool semObservacao = platform::Trim(memo).isEmpty();
    const bool areaLivre = p.Linha - p.PrimeiraLinha < p.LinhasPorPagina;
    // Without an observation, a line of stars closes the item list, provided the page holds at
    // least one item and has a line free for it.
    if (semObservacao && areaLivre && p.Linha != p.PrimeiraLinha) {
        p.Print(p.Linha, mp::ColunaObservacao, ReplicaCaracter(u'*', mp::LarguraEstrelas), 16);
        ++p.Linha;
    }
    while (!semObservacao && p.Linha - p.PrimeiraLinha < p.LinhasPorPagina) {
        p.Print(p.Linha, mp::ColunaObservacao, observacao.Proxima());
        ++p.Linha;
    }
    // Closes the last page, also when the report had no rows.
    p.BlocoPagina();
}

} // namespace plant::U_Impressao_Guia_Transito_Moskel
