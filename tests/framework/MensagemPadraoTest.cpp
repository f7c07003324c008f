/*
 * Opens the two message windows, TF_MensagemPadrao and TF_ImpressaoEtiquetasMensagem, and checks
 * their texts, sizes, answers and error sounds. ScriptedModals stands in for the operator: its
 * callback runs while a window is open, reads the controls and presses a button or key.
 * SoundRecorder captures beeps and played files instead of making noise, and has to exist before
 * the sound is triggered. Returning mrNone from a callback leaves the result to the window itself,
 * while any other value supplies the answer directly.
 */
#include "framework/SomErro.h"
#include "framework/U_ImpressaoEtiquetasMensagem.h"
#include "framework/U_MensagemPadrao.h"
#include "platform/base/Services.h"
#include "support/ScriptedModals.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace plant;

namespace {

// Records the beeps and the files played for the length of a test.
class SoundRecorder {
public:
    SoundRecorder() : scope_(std::make_unique<platform::RecordingSoundPlayer>()) {
        // The player just installed by scope_ is the current one, so the cast is valid. The
        // pointer does not own it and is good only as long as scope_ lives.
        player_ = static_cast<platform::RecordingSoundPlayer*>(&platform::soundPlayer());
        SetBeepFunction([this] { ++beeps; });
    }
    // The beep function holds a pointer to this object. It is taken out here because a later beep
    // would otherwise write to a counter that is gone.
    ~SoundRecorder() { SetBeepFunction({}); }
    const QStringList& played() const { return player_->played; }
    int beeps = 0;

private:
    platform::ScopedService<platform::SoundPlayer> scope_;
    platform::RecordingSoundPlayer* player_ = nullptr;
};

// An empty wave file named Name in Dir; its path.
QString waveFile(const QTemporaryDir& dir, const QString& name) {
    // The file stays empty, since existing is all it has to do: the recorder notes the path and
    // plays nothing. The file object closes it when the function returns.
    const QString path = dir.filePath(name);
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    return path;
}

// Holds copies of what the window displayed, so that the checks can run after it was closed.
struct Shown {
    QString text;
    int pointSize = 0;
    QString caption;
    bool okVisible = false, simVisible = false, naoVisible = false;
};

} // namespace

TEST(MensagemPadrao, ShowsTheTrimmedMessageInTheGivenSizeWithOnlyOk) {
    using Routine = void (*)(const QString&, int, bool);
    // Both routines share one signature and must behave alike, so the same checks run through a
    // function pointer. A new recorder and script in each round keep the counts apart.
    for (Routine routine : {Routine(&ExibeMensagemPadrao), Routine(&ExibeMensagemPadraoOk)}) {
        SoundRecorder sound;
        testsupport::ScriptedModals modals;
        Shown shown;
        modals.onForm([&shown](platform::Form& form) {
            auto& f = dynamic_cast<TF_MensagemPadrao&>(form);
            // Visibility is read before the click, because a closed window reports all its buttons
            // as hidden.
            shown = {f.lblMsg->text(),     f.lblMsg->font().pointSize(), f.Caption(),
                     f.btnOk->isVisible(), f.btnSim->isVisible(),        f.btnNao->isVisible()};
            f.btnOk->click();
            return platform::mrNone;
        });
        // Blanks and line breaks on both sides have to go. The last argument asks for no error
        // sound, hence neither a beep nor a file below.
        routine(QStringLiteral("  \r\nCaixa já lida!\r\n  "), 28, false);
        EXPECT_EQ(shown.text, "Caixa já lida!");
        EXPECT_EQ(shown.pointSize, 28);
        EXPECT_EQ(shown.caption, "Mensagem");
        EXPECT_TRUE(shown.okVisible);
        EXPECT_FALSE(shown.simVisible);
        EXPECT_FALSE(shown.naoVisible);
        EXPECT_EQ(sound.beeps, 0);
        EXPECT_TRUE(sound.played().isEmpty());
        EXPECT_EQ(modals.forms, std::vector<QString>{"F_MensagemPadrao"});
    }
}

// Every size the reading screens use, 12 to 28, is the size shown.
TEST(MensagemPadrao, EverySizeOfTheReadingScreensIsKept) {
    testsupport::ScriptedModals modals;
    for (int size = 12; size <= 28; ++size) {
        int shown = 0;
        modals.onForm([&shown](platform::Form& form) {
            shown = dynamic_cast<TF_MensagemPadrao&>(form).lblMsg->font().pointSize();
            return platform::mrOk;
        });
        ExibeMensagemPadrao(QStringLiteral("Produto não encontrado!"), size, false);
        EXPECT_EQ(shown, size);
    }
}

TEST(MensagemPadrao, ErrorSoundIsTheBeepWithoutTheFile) {
    SoundRecorder sound;
    testsupport::ScriptedModals modals;
    modals.answerForm(platform::mrOk);
    // The beep stands in when there is no sound file to play. Exactly one of the two is heard,
    // never both.
    ExibeMensagemPadrao(QStringLiteral("Peso inválido"), 20, true);
    EXPECT_EQ(sound.beeps, 1);
    EXPECT_TRUE(sound.played().isEmpty());
}

TEST(MensagemPadrao, ErrorSoundPlaysThePlayersFileWhenItExists) {
    SoundRecorder sound;
    QTemporaryDir dir;
    const QString wave = waveFile(dir, "Erro.wav");
    TF_MensagemPadrao form(nullptr);
    // The window is built directly, not through ExibeMensagemPadrao, so that the file and the
    // sound request can be set before ShowModal, which is where the sound is triggered.
    form.PlayerErro.FileName = wave;
    form.DisparaSomErro = true;
    testsupport::ScriptedModals modals;
    modals.answerForm(platform::mrOk);
    EXPECT_EQ(form.ShowModal(), platform::mrOk);
    EXPECT_EQ(sound.played(), QStringList{wave});
    EXPECT_EQ(sound.beeps, 0);
}

TEST(MensagemPadrao, WindowSizesAreTheSystemsOwn) {
    TF_MensagemPadrao padrao(nullptr);
    TF_ImpressaoEtiquetasMensagem etiquetas(nullptr);
    EXPECT_EQ(padrao.size(), QSize(710, 295));
    EXPECT_EQ(etiquetas.size(), QSize(721, 130));
}

TEST(MensagemPadrao, TheErrorSoundFileIsAStationSetting) {
    // The variable is removed first, so that a setting of the machine running the tests cannot
    // hide the default next to the program.
    qunsetenv("PLANT_ERROR_SOUND");
    const QString besideTheProgram = QCoreApplication::applicationDirPath() + "/Erro.wav";
    {
        TF_MensagemPadrao padrao(nullptr);
        TF_ImpressaoEtiquetasMensagem etiquetas(nullptr);
        EXPECT_EQ(padrao.PlayerErro.FileName, besideTheProgram);
        EXPECT_EQ(etiquetas.PlayerErro.FileName, besideTheProgram);
    }
    // The configured file is the one played by both windows.
    SoundRecorder sound;
    QTemporaryDir dir;
    const QString wave = waveFile(dir, "alarme.wav");
    // The windows take the path from the environment when they are built. It must be set before
    // the two constructors, and removing it right after them does not change what they hold, nor
    // does it leak into other tests.
    qputenv("PLANT_ERROR_SOUND", wave.toLocal8Bit());
    TF_MensagemPadrao padrao(nullptr);
    TF_ImpressaoEtiquetasMensagem etiquetas(nullptr);
    qunsetenv("PLANT_ERROR_SOUND");
    EXPECT_EQ(padrao.PlayerErro.FileName, wave);
    // This window's sound is called directly, the other one's is triggered by showing it. Together
    // they give the two entries expected in the list.
    etiquetas.SomErro();
    padrao.DisparaSomErro = true;
    testsupport::ScriptedModals modals;
    modals.answerForm(platform::mrOk);
    padrao.ShowModal();
    EXPECT_EQ(sound.played(), QStringList({wave, wave}));
    EXPECT_EQ(sound.beeps, 0);
}

TEST(ImpressaoEtiquetasMensagem, ButtonsAnswerWithTheirResults) {
    struct Case {
        const char* button;
        int resultado;
        int modalResult;
    };
    // The window answers twice: resultado holds the button's meaning and the modal result only
    // accept or cancel. Yes and Ok both close with mrOk, so a caller that has to tell them apart
    // must read resultado.
    const Case cases[] = {
        {"SpeedButton2", platform::mrYes, platform::mrOk},
        {"SpeedButton3", platform::mrNo, platform::mrCancel},
        {"SpeedButton1", platform::mrOk, platform::mrOk},
    };
    SoundRecorder sound;
    TF_ImpressaoEtiquetasMensagem form(nullptr);
    EXPECT_FALSE(form.montagem_pallet);
    for (const auto& c : cases) {
        testsupport::ScriptedModals modals;
        // The same window is shown three times, so each click must also replace the answer left by
        // the round before.
        modals.onForm([&c](platform::Form& f) {
            f.Component<QToolButton>(c.button)->click();
            return platform::mrNone;
        });
        EXPECT_EQ(form.ShowModal(), c.modalResult) << c.button;
        EXPECT_EQ(form.resultado, c.resultado) << c.button;
    }
    EXPECT_EQ(sound.beeps, 3); // the error sound at every show
}

TEST(ImpressaoEtiquetasMensagem, EscAnswersNo) {
    SoundRecorder sound;
    TF_ImpressaoEtiquetasMensagem form(nullptr);
    testsupport::ScriptedModals modals;
    modals.onForm([](platform::Form& f) {
        QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        // The key is sent to the Ok button, yet the answer must be No with mrCancel, the same pair
        // that SpeedButton3 gives: Esc belongs to the window and not to the button that has it.
        QApplication::sendEvent(f.Component<QToolButton>("SpeedButton1"), &esc);
        return platform::mrNone;
    });
    EXPECT_EQ(form.ShowModal(), platform::mrCancel);
    EXPECT_EQ(form.resultado, platform::mrNo);
}
