// A fixed pool of worker threads fed from one queue; run() resolves with each task's answer.
import { Worker } from 'node:worker_threads';

export class Pool {
  constructor(script, size, workerData) {
    this.idle = [];
    this.queue = [];
    this.pending = new Map();
    this.nextId = 0;
    this.workers = Array.from({ length: size }, () => {
      const worker = new Worker(script, { workerData });
      worker.on('message', (answer) => this.#answer(worker, answer));
      worker.on('error', (e) => this.#fail(e));
      this.idle.push(worker);
      return worker;
    });
  }

  run(task) {
    return new Promise((resolve, reject) => {
      this.queue.push({ id: this.nextId++, task, resolve, reject });
      this.#dispatch();
    });
  }

  close() {
    return Promise.all(this.workers.map((w) => w.terminate()));
  }

  #dispatch() {
    while (this.idle.length && this.queue.length) {
      const job = this.queue.shift();
      const worker = this.idle.pop();
      this.pending.set(job.id, job);
      worker.postMessage({ id: job.id, ...job.task });
    }
  }

  #answer(worker, answer) {
    const job = this.pending.get(answer.id);
    this.pending.delete(answer.id);
    this.idle.push(worker);
    if (answer.error) job.reject(new Error(answer.error));
    else job.resolve(answer);
    this.#dispatch();
  }

  #fail(error) {
    for (const job of [...this.pending.values(), ...this.queue]) job.reject(error);
    this.pending.clear();
    this.queue = [];
  }
}
