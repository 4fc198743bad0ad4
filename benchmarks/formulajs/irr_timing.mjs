// Times formulajs's IRR on one set of cash flows, 11 times in a row (a calculation's
// base run and ten sensitivity runs), and prints the microseconds of the 11 (the best
// of several batches, as the benchmark program times the engine) and the rate found.
// Usage: node irr_timing.mjs FLOW0 FLOW1 ... FLOWn
import { IRR } from '@formulajs/formulajs';

const flows = process.argv.slice(2).map(Number);
let rate = 0;
const elevenIrrs = () => {
  for (let run = 0; run < 11; ++run) rate = IRR(flows);
};
for (let i = 0; i < 200; ++i) elevenIrrs();  // warm the JIT up
let best = Infinity;
for (let batch = 0; batch < 20; ++batch) {
  const repeats = 100;
  const start = process.hrtime.bigint();
  for (let i = 0; i < repeats; ++i) elevenIrrs();
  const microseconds = Number(process.hrtime.bigint() - start) / 1000 / repeats;
  best = Math.min(best, microseconds);
}
console.log(`${best} ${rate}`);
