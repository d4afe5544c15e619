// A desktop build's helper program for the browser tests (desktop_states, desktop_links): one
// process for the whole test file, with the decimal comma of the browser's German, asked one line at
// a time and answering each with one line.
import { spawn } from 'node:child_process';
import { createInterface } from 'node:readline';

export class DesktopProgram {
  constructor(program) {
    this.name = program.split('/').pop();
    this.process = spawn(program, [','], { stdio: ['pipe', 'pipe', 'inherit'] });
    this.waiting = [];
    createInterface({ input: this.process.stdout }).on('line', (line) => {
      const waiter = this.waiting.shift();
      if (waiter) waiter.resolve(line);
    });
    this.process.on('exit', (code) => {
      for (const waiter of this.waiting.splice(0)) waiter.reject(new Error(`${this.name} ended (${code})`));
    });
    this.process.on('error', (error) => {
      for (const waiter of this.waiting.splice(0)) waiter.reject(error);
    });
  }

  // The program's answer to one line.
  ask(line) {
    return new Promise((resolve, reject) => {
      this.waiting.push({ resolve, reject });
      this.process.stdin.write(`${line}\n`);
    });
  }

  close() {
    this.process.stdin.end();
  }
}
