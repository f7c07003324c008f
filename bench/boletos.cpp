/*
 * Times the slip library on titles that preencher fills from a running number, so every run works
 * on the same data. The cases cover bar codes with their digitable lines, a remittance written and
 * loaded back, a return file parsed, and slips rendered as PDF files and as pictures. Each case
 * registers the bank classes itself, so it can run alone under a filter, and does its set-up
 * before the timed loop. The two file cases also check a count in every round, so a wrong result
 * is reported as an error instead of as a time.
 */
#include "boletos/blArquivoTexto.h"
#include "boletos/blBancoRegistro.h"
#include "boletos/blCobCodBar.h"
#include "boletos/blCobranca.h"
#include "platform/base/DateTime.h"
#include "platform/base/Services.h"
#include "platform/report/banded/BandedReport.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {

using namespace plant::boletos;

// Keep this a multiple of TitulosDistintos: the passes per round come from an integer division
// (100,000 / 1,000 = 100), while the reported item count uses the full figure.
constexpr int CodigosPorRodada = 100'000;
constexpr int TitulosDistintos = 1'000;
constexpr int TitulosDoArquivo = 10'000;

void preencher(TblTitulo& t, const QString& banco, int n) {
    TblContaBancaria& conta = t.Cedente().ContaBancaria();
    conta.Banco().setCodigo(banco);
    conta.CodigoAgencia = "0123";
    conta.DigitoAgencia = "4";
    conta.NumeroConta = "456789";
    conta.DigitoConta = "0";
    t.Cedente().CodigoCedente = "112233";
    t.Cedente().DigitoCodigoCedente = "9";
    t.Cedente().Nome = "Frigorífico São Jorge Ltda";
    t.Cedente().NumeroCPFCGC = "12345678000195";
    t.Cedente().TipoInscricao = tiPessoaJuridica;
    t.Sacado().Nome = "José Araújo";
    t.Sacado().NumeroCPFCGC = "12345678909";
    t.Sacado().Endereco().Rua = "Rua das Flores";
    t.Sacado().Endereco().Numero = QString::number(n % 1000);
    t.Sacado().Endereco().Bairro = "Centro";
    t.Sacado().Endereco().CEP = "89200000";
    t.Sacado().Endereco().Cidade = "Joinville";
    t.Sacado().Endereco().Estado = "SC";
    t.NossoNumero = QString::number(n);
    t.SeuNumero = "NF" + QString::number(n);
    t.Carteira = "18";
    // The remainder spreads the due dates over one year, from 1 March 2025 (n = 0) to 28 February
    // 2026 (n = 364).
    t.DataVencimento = platform::EncodeDate(2025, 3, 1) + n % 365;
    t.DataDocumento = platform::EncodeDate(2025, 2, 1);
    // The remainder is taken first, then divided as a double: n = 1234 gives 100 + 12.34 = 112.34.
    // Values stay between 100.00 and 199.99.
    t.ValorDocumento = 100 + n % 10'000 / 100.0;
}

// 100,000 bar codes with their digitable lines, on 1,000 titles of the three banks with files.
void BM_CodigoBarraELinhaDigitavel(benchmark::State& state) {
    registerBankClasses();
    const QString bancos[] = {"104", "341", "653"};
    std::vector<std::unique_ptr<TblTitulo>> titulos;
    for (int n = 0; n < TitulosDistintos; ++n) {
        titulos.push_back(std::make_unique<TblTitulo>());
        preencher(*titulos.back(), bancos[n % 3], n);
    }
    for (auto _ : state) {
        for (int rodada = 0; rodada < CodigosPorRodada / TitulosDistintos; ++rodada)
            for (auto& t : titulos) {
                const auto codigo = t->CodigoBarra();
                benchmark::DoNotOptimize(codigo->LinhaDigitavel());
            }
    }
    state.SetItemsProcessed(state.iterations() * CodigosPorRodada);
}
BENCHMARK(BM_CodigoBarraELinhaDigitavel)->Unit(benchmark::kMillisecond);

// A CNAB240 remittance of 10,000 titles written to its file and loaded back.
void BM_Remessa240GravadaELida(benchmark::State& state) {
    registerBankClasses();
    QTemporaryDir pasta;
    TblCobranca cobranca;
    cobranca.NomeArquivo = pasta.filePath("remessa.txt");
    cobranca.LayoutArquivo = laCNAB240;
    cobranca.DataArquivo = platform::EncodeDate(2025, 3, 1);
    for (int n = 0; n < TitulosDoArquivo; ++n) {
        TblTitulo t;
        preencher(t, "104", n);
        cobranca.Titulos().Add(t);
    }
    for (auto _ : state) {
        cobranca.GerarRemessa();
        const QStringList linhas = CarregarLinhas(cobranca.NomeArquivo);
        // Two lines per title plus four that frame them, 20,004 in all. A file that grew from
        // round to round would fail here too.
        if (linhas.size() != 2 * TitulosDoArquivo + 4)
            state.SkipWithError("unexpected line count");
    }
    state.SetItemsProcessed(state.iterations() * TitulosDoArquivo);
}
BENCHMARK(BM_Remessa240GravadaELida)->Unit(benchmark::kMillisecond);

// A CNAB240 return of 10,000 titles (segments T and U) read from its file.
void BM_Retorno240Lido(benchmark::State& state) {
    registerBankClasses();
    // Builds one 240-column line from a fill character and texts placed at 1-based columns: {9,
    // "T01"} covers columns 9 to 11. A text must end by column 240, or the line grows longer.
    auto registro = [](QChar fundo, std::initializer_list<std::pair<int, QString>> campos) {
        QString linha(240, fundo);
        for (const auto& [coluna, texto] : campos)
            linha.replace(coluna - 1, texto.size(), texto);
        return linha;
    };
    QStringList linhas = {registro(u' ', {{1, "10400000"}, {143, "2"}}),
                          registro(u' ', {{9, "T01"}, {184, "00000001"}, {192, "01032025"}})};
    for (int n = 0; n < TitulosDoArquivo; ++n) {
        // A title is a T line followed by its U line. The number is padded to ten digits in
        // columns 47 to 56, so n = 42 is written as 0000000042.
        linhas << registro(
            u'0',
            {{14, "T"}, {16, "06"}, {47, QString::number(n).rightJustified(10, u'0')}, {74, "15032025"}});
        linhas << registro(u'0', {{14, "U"}, {146, "16032025"}});
    }
    linhas << registro(u' ', {{8, "5"}}) << registro(u' ', {{8, "9"}});
    QTemporaryDir pasta;
    TblCobranca cobranca;
    cobranca.NomeArquivo = pasta.filePath("retorno.txt");
    // Written once, before the loop, so that only the reading is timed.
    GravarLinhas(cobranca.NomeArquivo, linhas);
    for (auto _ : state) {
        cobranca.LerRetorno();
        // The same object reads the file in every round, so the count holds only if each read
        // replaces the titles of the one before.
        if (cobranca.Titulos().Count() != TitulosDoArquivo)
            state.SkipWithError("unexpected title count");
    }
    state.SetItemsProcessed(state.iterations() * TitulosDoArquivo);
}
BENCHMARK(BM_Retorno240Lido)->Unit(benchmark::kMillisecond);

constexpr int BoletosPorRodada = 1'000;

// 1,000 slips of the standard form written as PDF files into a temporary folder; the rate is slips
// per second (goal: at least 200 on one core). With the standard PDF fonts (the report layer's own
// writer) and, for comparison, with Qt's writer embedding the font faces into every file.
void BM_GerarPDF(benchmark::State& state, bool standardFonts) {
    registerBankClasses();
    // A static switch shared by the whole process, hence the reset to true after the loop.
    platform::banded::BandedReport::standardPdfFonts = standardFonts;
    QTemporaryDir pasta;
    // Declared after pasta and so destroyed before it: the folder outlives the service that hands
    // out its path.
    platform::ScopedService<platform::TempFolder> temporaria(
        std::make_unique<platform::FixedTempFolder>(pasta.path()));
    const QString bancos[] = {"341", "001", "237"};
    std::vector<std::unique_ptr<TblTitulo>> titulos;
    for (int n = 1; n <= BoletosPorRodada; ++n) {
        titulos.push_back(std::make_unique<TblTitulo>());
        // Numbering starts at 1, so the first title takes "001", the second "237" and the third
        // "341".
        preencher(*titulos.back(), bancos[n % 3], n);
    }
    QStringList instrucoes;
    for (auto _ : state)
        for (auto& t : titulos)
            benchmark::DoNotOptimize(t->GerarPDF(QString(), QStringLiteral("A"), instrucoes));
    // kIsRate divides the total by the measured time: two rounds in ten seconds would show 200.
    state.counters["slips/s"] = benchmark::Counter(static_cast<double>(state.iterations() * BoletosPorRodada),
                                                   benchmark::Counter::kIsRate);
    platform::banded::BandedReport::standardPdfFonts = true;
}
BENCHMARK_CAPTURE(BM_GerarPDF, StandardFonts, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GerarPDF, EmbeddedFonts, false)->Unit(benchmark::kMillisecond);

// 1,000 pictures of the standard form (goal: at least 300 a second on one core).
void BM_ImagemBoleto(benchmark::State& state) {
    registerBankClasses();
    std::vector<std::unique_ptr<TblTitulo>> titulos;
    for (int n = 1; n <= BoletosPorRodada; ++n) {
        titulos.push_back(std::make_unique<TblTitulo>());
        preencher(*titulos.back(), QStringLiteral("341"), n);
    }
    for (auto _ : state)
        for (auto& t : titulos)
            benchmark::DoNotOptimize(t->ImagemBoleto());
    state.counters["pictures/s"] = benchmark::Counter(
        static_cast<double>(state.iterations() * BoletosPorRodada), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ImagemBoleto)->Unit(benchmark::kMillisecond);

} // namespace
