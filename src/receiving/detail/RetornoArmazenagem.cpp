/*
 * Finds the warehouse of an entity, decides how the entry controls must look for it, and imports a
 * fixed-width return file of box codes. RecepcionaProdutosArmazenagem drives the whole action: it
 * checks the input, calls localizaArmazenagem, loads the layout, asks for a file and passes it to
 * ImportaArquivoRetornoArmazenagem. The functions keep no state between calls; results travel as
 * small structs, and the screen is reached through the callbacks Aplica and ImportacaoArmazenagem.
 * A failed check shows a message and then calls platform::Abort, so the later steps do not run.
 */
#include "receiving/detail/RetornoArmazenagem.h"

#include "core/DataBaseAlias.h"
#include "platform/base/Encoding.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

namespace plant {

namespace {

// Returns once the message is answered, so a caller that must stop the action has to call
// platform::Abort itself afterwards.
void aviso(const QString& texto, platform::MsgDlgType tipo) {
    platform::MessageDlg(texto, tipo, platform::mbOK);
}

// The lines of a return file: Windows-1252 text, CR LF or LF line ends; a last line without
// its end counts, an empty end of file does not.
QStringList linhasArquivo(const QString& arquivo) {
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        throw platform::EInOutError(QStringLiteral("Não foi possível abrir o arquivo ") + arquivo +
                                    QStringLiteral(": ") + f.errorString());
    QStringList linhas = platform::FromAnsi(f.readAll()).split(u'\n');
    // A text ending in a line feed splits into one extra empty piece: "a\r\nb\r\n" gives "a\r",
    // "b\r" and "". Dropping that piece leaves 2 lines, and an empty file gives 0.
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();
    // The CR is cut here so that the length check on each line counts data characters alone.
    for (QString& linha : linhas)
        if (linha.endsWith(u'\r'))
            linha.chop(1);
    return linhas;
}

} // namespace

// The ORDER BY makes the choice repeatable when an entity has several warehouses: the lowest
// ID_ARMAZEM_EXPORTACAO wins. Without a row the result keeps encontrado false and the id 0.
ArmazemEntidade LocalizaArmazem(double codigoEntidade) {
    platform::Query q(kDataBase);
    q.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #315*/ A.ID_ARMAZEM_EXPORTACAO, A.FORMA_INTEGRACAO,
       A.ID_LAYOUT_INTEGRACAO_RET_RF
  FROM VORKA_VEN.ARMAZEM_EXPORTACAO A
 WHERE A.CODIGO_ENTIDADE = :CODIGO_ENTIDADE
 ORDER BY A.ID_ARMAZEM_EXPORTACAO)"));
    q.ParamByName(QStringLiteral("CODIGO_ENTIDADE")).SetAsFloat(codigoEntidade);
    q.Open();
    ArmazemEntidade a;
    if (q.IsEmpty())
        return a;
    a.encontrado = true;
    a.ID_ARMAZEM_EXPORTACAO = q.FieldByName(QStringLiteral("ID_ARMAZEM_EXPORTACAO")).AsFloat();
    a.FORMA_INTEGRACAO = q.FieldByName(QStringLiteral("FORMA_INTEGRACAO")).AsString();
    return a;
}

FormaEntradaArmazenagem
localizaArmazenagem(double codigoEntidade, bool formaArquivo, bool abortar_processo,
                    const std::function<void(const FormaEntradaArmazenagem&)>& Aplica) {
    FormaEntradaArmazenagem forma;
    forma.trocaParaLeitor = formaArquivo;
    // Entity code 0 means none was entered yet: no query and no message, the file controls stay
    // hidden, and an entry form Arquivo falls back to Leitor.
    if (codigoEntidade == 0) {
        Aplica(forma);
        return forma;
    }
    const ArmazemEntidade armazem = LocalizaArmazem(codigoEntidade);
    if (armazem.encontrado) {
        // With formaArquivo true, a warehouse of form "A" shows the item and the panel and keeps
        // the entry form. Any other form hides both and asks for the switch to Leitor.
        const bool porArquivo = armazem.FORMA_INTEGRACAO == QLatin1String("A");
        forma.arquivoVisivel = porArquivo;
        forma.painelVisivel = formaArquivo && porArquivo;
        forma.trocaParaLeitor = formaArquivo && !porArquivo;
        Aplica(forma);
        return forma;
    }
    aviso(QStringLiteral("ATENÇÃO! É necessário vincular a Entidade a um Armazém. Por favor verifique."),
          platform::MsgDlgType::Error);
    // Aplica must come before the abort: the exception discards the return value, so the callback
    // is the one way the caller's controls still get their state.
    Aplica(forma);
    if (abortar_processo)
        platform::Abort();
    return forma;
}

// The line length is summed in the query over the fields of all records of the layout, so fields
// of 10, 20 and 5 characters give 35. A layout without a CODIGO_BARRA field, or a warehouse
// without a layout, returns encontrado false.
CampoCodigoBarra LayoutRetornoArmazenagem(double idArmazemExportacao) {
    platform::Query q(kDataBase);
    q.SQL().SetText(QStringLiteral(R"(SELECT /*PRG #315*/ C.*,
       (SELECT SUM(T.TAMANHO)
          FROM VORKA_VEN.LAYOUT_IMP_CAMPO T, VORKA_VEN.LAYOUT_IMP_REGISTRO TR
         WHERE T.ID_LAYOUT_IMP_REGISTRO = TR.ID_LAYOUT_IMP_REGISTRO
           AND TR.ID_LAYOUT_IMP = A.ID_LAYOUT_INTEGRACAO_RET_RF) TAMANHO_LINHA
  FROM VORKA_VEN.ARMAZEM_EXPORTACAO A, VORKA_VEN.LAYOUT_IMP_REGISTRO R,
       VORKA_VEN.LAYOUT_IMP_CAMPO C
 WHERE A.ID_ARMAZEM_EXPORTACAO = :ID_ARMAZEM_EXPORTACAO
   AND R.ID_LAYOUT_IMP = A.ID_LAYOUT_INTEGRACAO_RET_RF
   AND C.ID_LAYOUT_IMP_REGISTRO = R.ID_LAYOUT_IMP_REGISTRO
 ORDER BY C.POSICAO_INICIAL)"));
    q.ParamByName(QStringLiteral("ID_ARMAZEM_EXPORTACAO")).SetAsFloat(idArmazemExportacao);
    q.Open();
    CampoCodigoBarra campo;
    if (!q.Locate(QStringLiteral("NOME"), {QStringLiteral("CODIGO_BARRA")}))
        return campo;
    campo.encontrado = true;
    campo.POSICAO_INICIAL = static_cast<int>(q.FieldByName(QStringLiteral("POSICAO_INICIAL")).AsInteger());
    campo.TAMANHO = static_cast<int>(q.FieldByName(QStringLiteral("TAMANHO")).AsInteger());
    campo.TAMANHO_LINHA = static_cast<int>(q.FieldByName(QStringLiteral("TAMANHO_LINHA")).AsInteger());
    return campo;
}

void ImportaArquivoRetornoArmazenagem(const QString& arquivo, const CampoCodigoBarra& campo,
                                      const ImportacaoArmazenagem& importacao) {
    const QStringList linhas = linhasArquivo(arquivo);
    const int total = static_cast<int>(linhas.size());
    importacao.IniciaGauge(total);
    importacao.Informa(QStringLiteral("Verificando integridade da estrutura do arquivo..."));
    for (int i = 0; i < total; ++i) {
        if (linhas[i].length() != campo.TAMANHO_LINHA) {
            aviso(QStringLiteral("ATENÇÃO! A Linha ") + QString::number(i + 1) +
                      QStringLiteral(" não possui ") + QString::number(campo.TAMANHO_LINHA) +
                      QStringLiteral(" caracteres."),
                  platform::MsgDlgType::Error);
            platform::Abort();
        }
        importacao.AvancaGauge(i + 1);
    }
    importacao.Informa(QStringLiteral("Importando os dados do arquivo..."));
    importacao.IniciaGauge(total);
    for (int i = 0; i < total; ++i) {
        // The layout counts from 1 and mid counts from 0. With POSICAO_INICIAL 11 and TAMANHO 20
        // this is mid(10, 20), the characters 11 to 30 of the line.
        const QString codigo = linhas[i].mid(campo.POSICAO_INICIAL - 1, campo.TAMANHO).trimmed();
        // A blank code is skipped, but the gauge still moves, so it ends at the total.
        if (!codigo.isEmpty())
            importacao.ProcessaCodigo(codigo);
        importacao.AvancaGauge(i + 1);
    }
}

void RecepcionaProdutosArmazenagem(double codigoEntidade, const QString& numeroNotaEntrada,
                                   const std::function<void(const FormaEntradaArmazenagem&)>& Aplica,
                                   const ImportacaoArmazenagem& importacao) {
    if (codigoEntidade == 0) {
        aviso(QStringLiteral("ATENÇÃO! É obrigatório informar a Entidade . Por favor verifique."),
              platform::MsgDlgType::Warning);
        platform::Abort();
    }
    if (numeroNotaEntrada.trimmed().isEmpty()) {
        aviso(QStringLiteral("ATENÇÃO! É obrigatório informar a Nota de Entrada . Por favor verifique."),
              platform::MsgDlgType::Warning);
        platform::Abort();
    }
    // With abortar_processo true, getting past this call means that the entity has a warehouse.
    localizaArmazenagem(codigoEntidade, true, true, Aplica);
    // The warehouse is looked up again because localizaArmazenagem gives back the state of the
    // controls, not the warehouse id.
    const CampoCodigoBarra campo =
        LayoutRetornoArmazenagem(LocalizaArmazem(codigoEntidade).ID_ARMAZEM_EXPORTACAO);
    if (!campo.encontrado) {
        aviso(QStringLiteral(
                  "ATENÇÃO! É obrigatório possuir o registro CODIGO_BARRA no Layout Arquivo Retorno . "
                  "Por favor verifique."),
              platform::MsgDlgType::Warning);
        platform::Abort();
    }
    platform::FileDialogRequest pedido;
    if (!platform::OpenFileDialog(pedido))
        return;
    if (!QFileInfo(pedido.fileName).isFile()) {
        aviso(QStringLiteral("Arquivo Inexistente !"), platform::MsgDlgType::Error);
        platform::Abort();
    }
    ImportaArquivoRetornoArmazenagem(pedido.fileName, campo, importacao);
}

} // namespace plant
