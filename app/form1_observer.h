#pragma once

// The work the window's handlers start, reported as it happens to whoever watches the window (a
// log, a test). Each call comes after the work is done.
class TForm1Observer {
 public:
  virtual void SolverRun() {}           // a solver run with its wave-function plot
  virtual void DistributionPlot() {}    // a radial-probability or density plot
  virtual void OrbitalRendering() {}    // an orbital cross-section rendered
  virtual void OrbitalComposition() {}  // the orbital view composed from the last rendering
  virtual void OrbitalClearing() {}     // the orbital surface cleared by a handler

 protected:
  ~TForm1Observer() = default;
};
