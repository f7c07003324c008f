#include "BuiltStatements.h"

#include "core/ParametrizacaoPeriferico.h"
#include "core/U_VORKA.h"
#include "devices/GeraEtiquetaTextos.h"
#include "devices/U_EnderecamentoPallet.h"
#include "devices/U_RFID.h"
#include "framework/U_PesquisaGlobal5.h"
#include "plant/PlantStandIns.h"
#include "printing/guides/U_Impressao_Guia_Transito_Quintar.h"

#include <QDate>

namespace builtsql {

namespace {

// A query's text from its lines, as the query joins them.
QString Joined(const QStringList& lines) {
    return lines.join(u'\n');
}

// The data query of a fixed-width label: a text, a number and a date column of the box.
const char kDadosEtiqueta[] = "SELECT L.NUMERO_CAIXA, L.PESO, L.DATA_PRODUCAO\n"
                              "  FROM VORKA_PCP.LOTE_ENTRADA L\n"
                              " WHERE L.ID_LOTE_ENTRADA = :ID_LOTE_ENTRADA";

// One field of each value kind as a layout holds it: its content and format.
struct CampoExemplo {
    plant::ValorCampoLayout valor;
    const char* name;
    const char* conteudo;
    const char* formato;
};
const CampoExemplo kCamposExemplo[] = {
    {plant::ValorCampoLayout::Constante, "a constant", "S.I.F. O'BRIEN", ""},
    {plant::ValorCampoLayout::Numero, "a number column", "PESO", "FM9990D000"},
    {plant::ValorCampoLayout::Data, "a date column", "DATA_PRODUCAO", "DD/MM/YYYY"},
    {plant::ValorCampoLayout::Texto, "a text column", "NUMERO_CAIXA", ""},
};

} // namespace

std::vector<BuiltText> BuiltTexts() {
    std::vector<BuiltText> texts = ReceivingBuiltTexts();
    for (BuiltText& text : LibraryBuiltTexts())
        texts.push_back(std::move(text));
    return texts;
}

std::vector<BuiltText> LibraryBuiltTexts() {
    std::vector<BuiltText> texts;
    // The station query, for the default scale item and for a chosen one.
    for (const bool itemInformado : {false, true})
        texts.push_back({"src/core/ParametrizacaoPeriferico.cpp",
                         itemInformado ? "a chosen scale item" : "the default scale item",
                         plant::TextoConsultaParametrizacao(itemInformado)});

    // The search dialog around a caller's text, without and with a first ordering.
    for (const char* ordem : {"", " Descrição "})
        texts.push_back(
            {"src/framework/U_PesquisaGlobal5.cpp", std::string("ordered by '") + ordem + "'",
             Joined(plant::LinhasPesquisa(plant::TextoPesquisaCamara(1), QString::fromUtf8(ordem)))});

    // A word search on it with each way of comparing letters and each of the dialog's
    // operators, the second search replacing the first.
    const QStringList pesquisa = plant::LinhasPesquisa(plant::TextoPesquisaCamara(1), QString());
    const std::pair<plant::CaixaPesquisa, const char*> caixas[] = {
        {plant::CaixaPesquisa::Maiusculas, "capitals"},
        {plant::CaixaPesquisa::Minusculas, "small letters"},
        {plant::CaixaPesquisa::Identica, "as typed"},
    };
    for (const auto& [caixa, name] : caixas)
        for (const char* operador : {"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"}) {
            QString valor;
            const QStringList primeira =
                plant::LinhasBuscaPalavra(pesquisa, QStringLiteral("Descrição"), caixa,
                                          QString::fromLatin1(operador), QStringLiteral(" camara "), valor);
            texts.push_back({"src/framework/U_PesquisaGlobal5.cpp",
                             std::string("word search, ") + name + ", " + operador,
                             Joined(plant::LinhasBuscaPalavra(primeira, QStringLiteral("Código"), caixa,
                                                              QString::fromLatin1(operador),
                                                              QStringLiteral("1"), valor))});
        }

    // The receiving history's two sides (the embedded database's own SQL).
    texts.push_back({"src/plant/PlantStandIns.cpp", "the history of the boxes missing",
                     plant::TextoGeraHistoricoRecepcao(plant::LadoHistorico::Faltou)});
    texts.push_back({"src/plant/PlantStandIns.cpp", "the history of the boxes over",
                     plant::TextoGeraHistoricoRecepcao(plant::LadoHistorico::Sobrou)});

    // The transit guide's products check and lot marking, without and with a member's tag.
    namespace guia = plant::U_Impressao_Guia_Transito_Quintar;
    for (const char* tag : {"", "/*PRG# 8273*/ "}) {
        texts.push_back({"src/printing/guides/U_Impressao_Guia_Transito_Quintar.cpp",
                         std::string("products check, tag '") + tag + "'",
                         Joined(guia::LinhasVerificaProdutos(tag))});
        texts.push_back({"src/printing/guides/U_Impressao_Guia_Transito_Quintar.cpp",
                         std::string("lot marking, tag '") + tag + "'", Joined(guia::LinhasMarcaLotes(tag))});
    }

    // The IN-list insert for each column a value goes to, and the integration block (with a
    // procedure the plant database has) without and with the complement.
    const std::pair<const char*, QVariant> clausulas[] = {{"a number", QVariant(7)},
                                                          {"a date", QVariant(QDate(2026, 3, 1))},
                                                          {"a text", QVariant(QStringLiteral("A"))}};
    for (const auto& [name, valor] : clausulas)
        texts.push_back({"src/core/U_VORKA.cpp", std::string("IN-list insert of ") + name,
                         Joined(plant::LinhasInsereClausulaIn(valor))});
    for (const bool complemento : {false, true})
        texts.push_back({"src/core/U_VORKA.cpp", complemento ? "integration with complement" : "integration",
                         Joined(plant::LinhasRecursoIntegracao(
                             QStringLiteral("VORKA_FIS.PKG_INCONSISTENCIA_CONTABIL.GRAVA_INCONSISTENCIA"),
                             complemento))});

    // The antenna query without and with the slaughter-stock setting; the tag link update for
    // each link column, without and with a band.
    for (const bool abate : {false, true})
        texts.push_back({"src/devices/U_RFID.cpp", abate ? "antenna, slaughter stock" : "antenna",
                         Joined(plant::TextoParametrosLeitorRFID(abate))});
    for (const char* coluna : {"ID_REGISTRO_ABATE", "ID_LOTE_ENTRADA", "ID_CARCACA_PESAGEM"})
        for (const bool banda : {false, true})
            texts.push_back({"src/devices/U_RFID.cpp",
                             std::string("link ") + coluna + (banda ? ", band" : ""),
                             Joined(plant::TextoVinculoLocalTagRFID(QString::fromLatin1(coluna), banda))});

    // The address search for any chamber and for one; the chamber search.
    texts.push_back({"src/devices/U_EnderecamentoPallet.cpp", "addresses of any chamber",
                     plant::TextoPesquisaEndereco(1, std::nullopt)});
    texts.push_back({"src/devices/U_EnderecamentoPallet.cpp", "addresses of one chamber",
                     plant::TextoPesquisaEndereco(1, 3)});
    texts.push_back({"src/devices/U_EnderecamentoPallet.cpp", "chambers", plant::TextoPesquisaCamara(1)});

    // The shelf queries for each shelf kind that allocates one.
    const std::pair<plant::ConsultaPrateleira, const char*> prateleiras[] = {
        {plant::ConsultaPrateleira::Ocupadas, "shelves taken"},
        {plant::ConsultaPrateleira::VagaMenorOrdem, "free item of the lowest order"},
        {plant::ConsultaPrateleira::VagaAposOcupadas, "free item after the taken ones"},
    };
    for (const char* tipo : {"P", "A"})
        for (const auto& [consulta, name] : prateleiras)
            texts.push_back({"src/devices/GeraEtiquetaLoteEntrada.cpp", std::string(name) + ", kind " + tipo,
                             Joined(plant::LinhasPrateleira(
                                 consulta, plant::FiltroPrateleira(QString::fromLatin1(tipo))))});

    // A layout's lines with every field expression (each value kind, fixed and free records,
    // trimmed or not, plain and Unicode), and with none.
    QStringList expressoes;
    for (const CampoExemplo& campo : kCamposExemplo)
        for (const bool fixo : {false, true})
            for (const bool elimina : {false, true})
                for (const bool unicode : {false, true}) {
                    if (unicode && campo.valor == plant::ValorCampoLayout::Constante)
                        continue; // a Unicode field shows a column
                    const QString expressao = plant::ExpressaoCampoLayout(
                        {fixo, campo.valor, elimina, unicode, QString::fromUtf8(campo.conteudo),
                         QString::fromUtf8(campo.formato), QStringLiteral("12"),
                         QString::number(expressoes.size() + 1)});
                    expressoes << expressao;
                    texts.push_back(
                        {"src/devices/GeraEtiquetaLayoutTexto.cpp",
                         std::string(campo.name) + (fixo ? ", fixed" : ", free") +
                             (elimina ? ", trimmed" : "") + (unicode ? ", Unicode" : ""),
                         plant::TextoLinhasLayout({expressao}, QString::fromLatin1(kDadosEtiqueta))});
                }
    texts.push_back({"src/devices/GeraEtiquetaLayoutTexto.cpp", "every field",
                     plant::TextoLinhasLayout(expressoes, QString::fromLatin1(kDadosEtiqueta))});
    texts.push_back({"src/devices/GeraEtiquetaLayoutTexto.cpp", "no field",
                     plant::TextoLinhasLayout({}, QString::fromLatin1(kDadosEtiqueta))});
    return texts;
}

} // namespace builtsql
