#include "bench/floors.h"
#include "passive/passivewindow.h"

#include <QTest>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

std::unique_ptr<PassiveWindow> shownWindow()
{
    auto form = std::make_unique<PassiveWindow>();
    form->show();
    return form;
}

} // namespace

// One arrow key on the minimum-depth slider: handler, recompute, seven labels written.
void BM_SliderStep(benchmark::State& state)
{
    auto form = shownWindow();
    auto* minDepthSlider = form->findChild<forms::TrackBar*>("Tmin");
    bool up = true;
    for (auto _ : state) {
        QTest::keyClick(minDepthSlider, up ? Qt::Key_Right : Qt::Key_Left);
        up = !up;
    }
}

// For information: one arrow key on the maximum-depth slider, which changes the flow and the pO2
// the dosage-gas section counts with, so that it computes and writes its results anew (the real gas
// stays cached: neither the cylinder nor the gas changes).
void BM_MaxDepthStep(benchmark::State& state)
{
    auto form = shownWindow();
    auto* maxDepthSlider = form->findChild<forms::TrackBar*>("Tmax");
    bool up = true;
    for (auto _ : state) {
        QTest::keyClick(maxDepthSlider, up ? Qt::Key_Right : Qt::Key_Left);
        up = !up;
    }
}

void BM_SliderStep_floor(benchmark::State& state)
{
    BareSliderWindow bare;
    bool up = true;
    for (auto _ : state) {
        QTest::keyClick(bare.slider, up ? Qt::Key_Right : Qt::Key_Left);
        up = !up;
    }
}

// One keystroke per iteration, from a cycle of four in the two bound boxes of the minimum-depth
// slider; two of them clamp the thumb, which recomputes.
void typeCycle(benchmark::State& state, QWidget* low, QWidget* high)
{
    int next = 0;
    for (auto _ : state) {
        switch (next++ % 4) {
        case 0:
            QTest::keyClick(low, Qt::Key_6); // "06": Min 6, thumb 5 -> 6
            break;
        case 1:
            QTest::keyClick(low, Qt::Key_Backspace); // "0"
            break;
        case 2:
            QTest::keyClick(high, Qt::Key_Backspace); // "1": Max 1, thumb 6 -> 1
            break;
        default:
            QTest::keyClick(high, Qt::Key_0); // "10"
        }
    }
}

void BM_BoundKeystroke(benchmark::State& state)
{
    auto form = shownWindow();
    auto* low = form->findChild<forms::Edit*>("Tmin_l");
    auto* high = form->findChild<forms::Edit*>("Tmin_h");
    form->findChild<forms::TrackBar*>("Tmin")->setPosition(5);
    for (auto* edit : {low, high})
        edit->end(false);
    typeCycle(state, low, high);
}

void BM_BoundKeystroke_floor(benchmark::State& state)
{
    BareBoundBoxes bare;
    typeCycle(state, bare.low, bare.high);
}

// Creating the main window and showing it, which runs its activation.
void BM_StartUp(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(shownWindow());
}

void BM_StartUp_floor(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(std::make_unique<BareMainWindow>());
}

BENCHMARK(BM_SliderStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SliderStep_floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MaxDepthStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoundKeystroke)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BoundKeystroke_floor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartUp_floor)->Unit(benchmark::kMillisecond);
