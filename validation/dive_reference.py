#!/usr/bin/env python3
"""An independent double-precision walk of a dive plan by the engine's written rules (ZH-L16C for
nitrogen, 1 m steps by Schreiner, the stop rules with GF low/high anchored at the first stop, CNS by
the higher pO2's row, OTU, dosage gas, SAC P t for the bailout). Written from the rules alone, not
from the engine's code; run once to give tests/core/tst_diveengine.cpp its expected values:

    python3 validation/dive_reference.py
"""
import math

HT = [5, 8, 12.5, 18.5, 27, 38.3, 54.3, 77, 109, 146, 187, 239, 305, 390, 498, 635]
A = [1.1696, 1.0, 0.8618, 0.7562, 0.62, 0.5043, 0.441, 0.4, 0.375, 0.35, 0.3295, 0.3065, 0.2835, 0.261, 0.248, 0.2327]
B = [0.5578, 0.6514, 0.7222, 0.7825, 0.8126, 0.8434, 0.8693, 0.8910, 0.9092, 0.9222, 0.9319, 0.9403, 0.9477, 0.9544,
     0.9602, 0.9653]
K = [math.log(2) / t for t in HT]
WV = 0.0627
CNS = [(0.6, 720), (0.7, 570), (0.8, 450), (0.9, 360), (1.0, 300), (1.1, 240), (1.2, 210), (1.3, 180), (1.4, 150),
       (1.5, 120), (1.6, 45)]


def passive(rig, p, v):
    kq, r, f = rig['K'], rig['r'], rig['f']
    s = 1 - r + r * kq * p
    fio2 = (s * f - 1) / (r * (kq * p - 1))
    return fio2 if 0 < fio2 <= 1 else None


def active(rig, p, v):
    q, f = rig['Q'], rig['f']
    if q - v < 1e-5:
        return None
    fr = (q * f - v) / (q - v)
    return fr if fr >= 0 else None


class Walk:
    def __init__(self, plan, tissues=None, runtime=0.0, depth=0.0, bailout=False):
        self.plan = plan
        self.ps = plan['rig']['ps']
        self.t = list(tissues) if tissues else [(self.ps - WV) * 0.79] * 16
        self.rt, self.d, self.bailout = runtime, depth, bailout
        self.cns = self.otu = self.dos = self.gas = 0.0
        self.above = False
        self.low = None  # (po2, depth, runtime)
        self.high = None
        self.hypoxic = set()
        self.band = (1, 1)

    def P(self, d):
        return self.ps + d / 10

    def frac(self, d, v):
        if self.bailout:
            return self.plan['bailout']['f']
        rig = self.plan['rig']
        return (passive if rig['kind'] == 'passive' else active)(rig, self.P(d), v)

    def point(self, d):
        lean = self.frac(d, self.band[1])
        rich = self.frac(d, self.band[0])
        lp = lean * self.P(d) if lean is not None else 0.0
        rp = rich * self.P(d) if rich is not None else 0.0
        if lean is None or lp < 0.16:
            self.hypoxic.add(d)
        if self.low is None or lp < self.low[0]:
            self.low = (lp, d, self.rt)
        if self.high is None or rp > self.high[0]:
            self.high = (rp, d, self.rt)
        return (lean or 0.0), rp

    def pin(self, d, lean):
        return (self.P(d) - WV) * (1 - lean)

    def expose(self, po2, dd, t):
        if self.bailout:
            self.gas += self.plan['bailout']['sac'] * self.P(dd) * t
            return
        if po2 >= 0.6 - 1e-9:
            lim = next((m for p, m in CNS if po2 <= p + 1e-9), None)
            if lim is None:
                self.above = True
            else:
                self.cns += t * 100 / lim
        if po2 > 0.5:
            self.otu += t * ((po2 - 0.5) / 0.5) ** 0.83
        rig = self.plan['rig']
        v = self.band[1]
        if rig['kind'] == 'passive':
            flow = ((1 - rig['r']) + rig['K'] * self.P(dd) * rig['r']) * v
        else:
            flow = rig['Q']
        self.dos += flow * t

    def stay(self, t):
        lean, rp = self.point(self.d)
        pi = self.pin(self.d, lean)
        self.t = [pi + (p - pi) * math.exp(-k * t) for p, k in zip(self.t, K)]
        self.expose(rp, self.d, t)
        self.rt += t

    def move(self, to, rate):
        l0, r0 = self.point(self.d)
        while self.d != to:
            nxt = math.floor(self.d) + 1 if to > self.d else math.ceil(self.d) - 1
            if (to > self.d and nxt > to) or (to < self.d and nxt < to):
                nxt = to
            t = abs(nxt - self.d) / rate
            self.rt += t
            l1, r1 = self.point(nxt)
            self.rt -= t
            a, b = self.pin(self.d, l0), self.pin(nxt, l1)
            R = (b - a) / t
            self.t = [a + R * (t - 1 / k) - (a - p - R / k) * math.exp(-k * t) for p, k in zip(self.t, K)]
            self.expose(max(r0, r1), max(self.d, nxt), t)
            self.rt += t
            self.d, l0, r0 = nxt, l1, r1

    def ceiling(self, g):
        tol = max((p - g * a) / (g / b - g + 1) for p, a, b in zip(self.t, A, B))
        return max(0.0, 10 * (tol - self.ps))


def ascend(w):
    plan = w.plan
    lo, hi, last, rate = plan['gf'][0] / 100, plan['gf'][1] / 100, plan['last'], plan['ascent']
    stops = []
    if w.d <= 0:
        return stops
    if w.ceiling(hi) <= 0:
        w.move(0, rate)
        return stops

    def wait(nxt, g, least):
        n = 0
        while n < least or w.ceiling(g) > nxt:
            if n == 999:
                raise RuntimeError('stop does not clear at %g m' % w.d)
            w.stay(1)
            n += 1
        if n:
            stops.append((w.d, n))

    if w.d < last:
        wait(0, hi, 0)
        w.move(0, rate)
        return stops
    up = lambda s: s - 3 if s > last else 0
    s = last + 3 * math.floor((w.d - last) / 3)
    s1 = None
    while s >= last:
        w.move(s, rate)
        if w.ceiling(lo) > up(s):
            s1 = s
            break
        s -= 3
    if s1 is None:
        w.move(0, rate)
        return stops
    g = lambda d: hi - (hi - lo) * d / s1
    s = s1
    while True:
        wait(up(s), g(up(s)), 1 if s == s1 else 0)
        w.move(up(s), rate)
        if up(s) == 0:
            return stops
        s = up(s)


def no_stop(w, seg):
    hi = w.plan['gf'][1] / 100
    lean = w.frac(w.d, seg['vmax'])
    pi = w.pin(w.d, lean)

    def ok(n):
        t = [pi + (p - pi) * math.exp(-k * n) for p, k in zip(w.t, K)]
        return max((p - hi * a) / (hi / b - hi + 1) for p, a, b in zip(t, A, B)) <= w.ps

    if not ok(0):
        return 0
    if all(pi <= w.ps * (hi / b - hi + 1) + hi * a for a, b in zip(A, B)):
        return None
    n = 0
    while ok(n + 1):
        n += 1
    return n


def dive(plan):
    w = Walk(plan)
    ends, nostop = [], []
    for seg in plan['segments']:
        w.band = (seg['vmin'], seg['vmax'])
        if seg['depth'] != w.d:
            w.move(seg['depth'], plan['descent'] if seg['depth'] > w.d else plan['ascent'])
        w.stay(seg['minutes'])
        ends.append((list(w.t), w.rt, w.d))
        nostop.append(no_stop(w, seg))
    bottom = w.rt
    stops = ascend(w)
    worst = None
    for i, (t, rt, d) in enumerate(ends):
        b = Walk(plan, t, rt, d, bailout=True)
        bs = ascend(b)
        if worst is None or b.gas > worst[1]:
            worst = (i, b.gas, bs, b.rt - rt)
    return dict(stops=stops, runtime=w.rt, tts=w.rt - bottom, nostop=nostop, cns=None if w.above else w.cns,
                otu=w.otu, dosage=w.dos, low=w.low, high=w.high, hypoxic=sorted(w.hypoxic), bailout=worst)


def oc(f, ps=1.0):
    # open circuit through the passive formula: everything dumped, an enormous minute volume
    return dict(kind='passive', K=1e12, r=1.0, f=f, ps=ps)


CASES = {
    'no-stop air 18 m 30 min': dict(rig=oc(0.21), segments=[dict(depth=18, minutes=30, vmin=1, vmax=1)],
                                    descent=18, ascent=9, gf=(30, 75), last=3, bailout=dict(f=0.21, sac=20)),
    'deco air 40 m 25 min': dict(rig=oc(0.21), segments=[dict(depth=40, minutes=25, vmin=1, vmax=1)], descent=18,
                                 ascent=9, gf=(30, 75), last=3, bailout=dict(f=0.21, sac=20)),
    'passive EAN40 30 m 40 min, 20 m 20 min': dict(
        rig=dict(kind='passive', K=25, r=0.1, f=0.4, ps=1.0),
        segments=[dict(depth=30, minutes=40, vmin=0.5, vmax=1.5), dict(depth=20, minutes=20, vmin=0.5, vmax=1.5)],
        descent=18, ascent=9, gf=(30, 75), last=3, bailout=dict(f=0.32, sac=20)),
    'active EAN50 6.55 l/min 35 m 35 min, 15 m 15 min': dict(
        rig=dict(kind='active', Q=6.55, f=0.5, ps=1.0),
        segments=[dict(depth=35, minutes=35, vmin=0.5, vmax=1.5), dict(depth=15, minutes=15, vmin=0.5, vmax=1.0)],
        descent=18, ascent=9, gf=(30, 75), last=3, bailout=dict(f=0.5, sac=20)),
    'passive EAN28 20 m 30 min, hypoxic near the surface': dict(
        rig=dict(kind='passive', K=25, r=0.1, f=0.28, ps=1.0),
        segments=[dict(depth=20, minutes=30, vmin=0.5, vmax=1.5)],
        descent=18, ascent=9, gf=(30, 75), last=3, bailout=dict(f=0.28, sac=20)),
    'air 6 m 60 min, never a stop': dict(rig=oc(0.21), segments=[dict(depth=6, minutes=60, vmin=1, vmax=1)],
                                         descent=18, ascent=9, gf=(30, 75), last=3, bailout=dict(f=0.21, sac=20)),
    'air 40 m 25 min, then 4 m, last stop 6 m': dict(
        rig=oc(0.21), segments=[dict(depth=40, minutes=25, vmin=1, vmax=1), dict(depth=4, minutes=0, vmin=1, vmax=1)],
        descent=18, ascent=9, gf=(30, 75), last=6, bailout=dict(f=0.21, sac=20)),
    'air 30 m 20 min twice, equal bailouts': dict(
        rig=oc(0.21), segments=[dict(depth=30, minutes=20, vmin=1, vmax=1), dict(depth=30, minutes=0, vmin=1, vmax=1)],
        descent=18, ascent=9, gf=(30, 75), last=3, bailout=dict(f=0.21, sac=20)),
}

if __name__ == '__main__':
    for name, plan in CASES.items():
        r = dive(plan)
        print(name)
        for k, v in r.items():
            print('   ', k, repr(v))
