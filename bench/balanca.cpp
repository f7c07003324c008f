/*
 * Times a scale object turning text into weights and watches whether memory grows while it does.
 * One benchmark feeds cut-up pieces through geraStringLeitura and passes each frame that comes out
 * to processarString; the other hands whole frames straight to processarString. Each keeps one
 * scale for its whole loop, so whatever the scale retains between readings shows in the resident
 * memory growth.
 */
#include "devices/U_RotinaBalanca.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <benchmark/benchmark.h>

namespace {

constexpr char16_t STX = 0x02;

// Resident memory in kilobytes, from the process status file.
double residentKilobytes() {
    // Gives 0 when the file cannot be opened or has no VmRSS line.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble();
    return 0;
}

// Positions count from 1: in "E 0012345" the E is character 1 and the seven weight digits are
// characters 3 to 9.
plant::TBalanca configuredScale() {
    plant::TBalanca scale;
    scale.CaracterInicioString = STX;
    scale.TamanhoBuffer = 16;
    scale.PosicaoCaracterEstabilizacao = 1;
    scale.CaracterPesoEstavel = QStringLiteral("E");
    scale.PosicaoInicioPeso = 3;
    scale.TamanhoPeso = 7;
    scale.CasasDecimaisPeso = 3;
    scale.UtilizaEstabilizacaoBalanca = 1;
    return scale;
}

// Pieces as a network scale delivers them: frames cut at varying places, with line ends.
QStringList scalePieces() {
    QString stream;
    for (int i = 0; i < 64; ++i)
        stream += QChar(STX) +
                  QStringLiteral("%1 %2     \r\n").arg(i % 3 ? u'E' : u'I').arg(i * 37, 7, 10, QChar(u'0'));
    QStringList pieces;
    // The step adds the old size before computing the next, so pieces run 5, 12, 19, 26, 10 and so
    // on, never above 29.
    for (qsizetype at = 0, size = 5; at < stream.size(); at += size, size = size % 23 + 7)
        pieces << stream.mid(at, size);
    return pieces;
}

} // namespace

// Frames cut from received pieces and read into weights.
static void BM_BalancaFrames(benchmark::State& state) {
    plant::TBalanca scale = configuredScale();
    const QStringList pieces = scalePieces();
    qsizetype next = 0;
    std::int64_t frames = 0;
    const double before = residentKilobytes();
    for (auto _ : state) {
        const QString frame = scale.geraStringLeitura(pieces[next]);
        // Wrapping to the first piece continues the stream at a frame start.
        next = (next + 1) % pieces.size();
        // A piece that yields no frame is timed but not counted.
        if (frame.isEmpty())
            continue;
        scale.processarString(frame);
        benchmark::DoNotOptimize(scale.Peso());
        ++frames;
    }
    state.counters["frames/s"] = benchmark::Counter(double(frames), benchmark::Counter::kIsRate);
    state.counters["rss_growth_kB"] = residentKilobytes() - before;
}
BENCHMARK(BM_BalancaFrames);

// Whole frames read one after another, as from the serial packet framing.
static void BM_BalancaProcessFrame(benchmark::State& state) {
    plant::TBalanca scale = configuredScale();
    scale.TamanhoBuffer = 0;
    const QString frames[] = {QStringLiteral("E 0012345     \r\n"), QStringLiteral("I 0012.40     \r\n")};
    int next = 0;
    const double before = residentKilobytes();
    for (auto _ : state) {
        // Flips before indexing, so the "I" frame goes first.
        scale.processarString(frames[next ^= 1]);
        benchmark::DoNotOptimize(scale.Peso());
    }
    state.counters["frames/s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["rss_growth_kB"] = residentKilobytes() - before;
}
// The fixed count keeps memory growth comparable between runs.
BENCHMARK(BM_BalancaProcessFrame)->Iterations(1000000);
